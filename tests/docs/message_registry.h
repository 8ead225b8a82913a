// tests/docs/message_registry.h: every Message of the product libraries, read
// from the registry that CHECKER_MESSAGE builds (checklib/message.h), and the
// user guide's table of messages that they are checked against.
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

// What of the texts the guide's "Messages" section lacks, one line for each
// text missing, naming both its texts. The section runs from the heading
// "## Messages" to the next heading of that level; in each row of its tables
// the first column holds the Russian texts and the second the English ones,
// each between backquotes, with the parts that vary written as placeholders
// (<name>, <k>). A text is found when one row has its Russian text inside a
// fixed part (between placeholders) of the first column, and its English text
// inside one of the second.
std::vector<std::string> MissingFromGuide(const std::string& guide,
                                          const std::vector<MessageTexts>& texts);
