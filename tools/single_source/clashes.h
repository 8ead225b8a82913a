// tools/single_source/clashes.h: the clash check, run before the file is
// written.
#pragma once

#include "tools/single_source/manifest.h"

namespace single_source {

// Refuses every name that one unit declares in its anonymous namespace (or
// as a macro) and that appears anywhere in another unit compiled with it, or
// in a header that unit includes. In one file the two would meet: a call
// could find another overload, a name another entity. A using-directive in
// an anonymous namespace is refused wherever another unit is compiled with
// it. Units of platforms that exclude each other never meet. The refusal
// names every such name with both units.
//
// The check takes the names as they are, under no naming rule (such as a
// prefix for names in anonymous namespaces): holding the sources to a rule
// would need the same reading of anonymous namespaces, and macros and
// using-directives would still need the search of the other units.
void CheckClashes(const Manifest& m);

}  // namespace single_source
