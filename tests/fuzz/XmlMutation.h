#pragma once

#include <string>
#include <vector>

#include "tests/fuzz/Random.h"

namespace lumora::test::fuzz {

/// The saved text of an object, changed a few times: elements dropped, repeated, moved or swapped, texts and the
/// attributes that name classes, versions and objects changed, or characters changed anywhere. The result need not be
/// well-formed. `classNames` are those that "xsi:type" may be given.
std::wstring MutatedXml(const std::wstring& xml, Random& random, const std::vector<std::wstring>& classNames);

}  // namespace lumora::test::fuzz
