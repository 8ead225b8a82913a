// tools/single_source/anonymous_names.h: the names one file brings into the
// single file that others could meet, and the names a file uses. The clash
// check (tools/single_source/clashes.h) refuses where the first of one unit
// meets the second of another.
#pragma once

#include <set>
#include <string>

namespace single_source {

// The names declared at namespace level in a file's anonymous namespaces,
// and the macros it defines: in one file both stay in force for the units
// that come after it. It errs on the side of finding too many: a name that
// is not declared there but looks so costs a rename, a name missed a silent
// clash. Parameters, locals and members are no names of the namespace; the
// enumerators of an enumeration without a scope and the members of a union
// without a name are. A using-directive there is the name
// "using namespace N".
std::set<std::string> AnonymousNames(const std::string& text);

// Every identifier of a file, and its operators as one name each:
// "operator==", "operatorbool", "operator()".
std::set<std::string> Identifiers(const std::string& text);

}  // namespace single_source
