// tests/docs/message_registry.h: every Message of the product libraries, read
// from the registry that CHECKER_MESSAGE builds (checklib/message.h), and the
// documents' tables of messages that they are checked against: the user
// guide's and checker-explain's reference of texts.
#pragma once

#include <string>
#include <vector>

// A Message's two texts, the Russian one as UTF-8.
struct MessageTexts {
  std::string russian;
  std::string english;
};

// Every Message defined in the libraries this program is linked with whole,
// in the order the linker laid them out.
std::vector<MessageTexts> RegisteredMessages();

// A document that holds tables of messages: its text, and the heading of
// its section that holds them ("## Messages"; the section runs to the next
// heading of that level), or none when every table of the document counts.
struct MessageDocument {
  std::string text;
  std::string section;
};

// What of the texts the documents lack, one line for each text missing,
// naming both its texts. In each row of their tables the first column holds
// the Russian texts and the second the English ones, each between
// backquotes, with the parts that vary written as placeholders (<name>, <k>).
// A text is found when one row of one document has its Russian text inside a
// fixed part (between placeholders) of the first column, and its English text
// inside one of the second.
std::vector<std::string> MissingFromDocuments(const std::vector<MessageDocument>& documents,
                                              const std::vector<MessageTexts>& texts);
