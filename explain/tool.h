// explain/tool.h: checker-explain's two ways of working, from the command
// line to the exit code: 0 every test found and judged, every one accepted,
// and every output a test's; 1 otherwise; 2 the tool's own fault (a wrong
// call, a folder that cannot be listed, no test found, a picture or page
// refused by its one rule or not written whole, a test's file the system
// fails to open or to read again), with one line on standard error.
#pragma once

#include <string>
#include <vector>

namespace explain {

// The arguments after the program's name; the environment's locale decides
// the language unless --lang does.
int RunTool(const std::vector<std::string>& arguments, const char* locale);

// Russian when the locale names it (LC_ALL, else LC_MESSAGES, else LANG).
bool LocaleIsRussian(const char* locale);

}  // namespace explain
