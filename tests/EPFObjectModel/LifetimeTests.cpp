/*
 * Walks the object graph of a sample page to collect the dotted path of each object in it, then
 * reads the page afresh for each path and keeps nothing but the object found there. The texts of
 * that lone object, and of its clone, have to equal those of the same object in a page that is
 * still alive. A text that an object merely borrows from its page is thus read after its owner is
 * gone.
 */
#include "tests/EPFObjectModel/PageFixtures.h"
#include "tests/support/SamplePage.h"

namespace lumora::test::epf {
namespace {

using Paths = std::vector<std::wstring>;

/// The names and indexes that lead on from an object: its properties that can be read, and a collection's items.
Paths MembersOf(IUnknown* object) {
    const LateBound holder(object);
    Paths members;
    for (const PropertyInfo& property : holder.Properties()) {
        // A property whose getter fails is left out, so that the later reads by name do not stop
        // on it.
        if (SUCCEEDED(Guarded([&] { holder.Get(property); }))) members.push_back(property.name);
    }
    const LONG count = holder.Has(L"Count") ? holder.Get(L"Count").lVal : 0;
    for (LONG index = 0; index < count; ++index) members.push_back(std::to_wstring(index));
    return members;
}

void AddObjectsUnder(IUnknown* object, const std::wstring& prefix, Paths& paths) {
    for (const std::wstring& member : MembersOf(object)) {
        const Variant value = ValueAt(object, member);
        // The description is compared first, because `punkVal` holds a pointer only when the value
        // is an object. An object without IDispatch has no names to follow.
        if (Describe(value) != L"<object>" || !Query<IDispatch>(value.punkVal)) continue;
        paths.push_back(prefix + member);
        // Paths are not checked for an object met before, so a shared object is listed once for
        // each way to it, and the walk ends only if no object leads back to one above it.
        AddObjectsUnder(value.punkVal, prefix + member + L".", paths);
    }
}

std::wstring TextsOf(const LateBound& object) {
    std::wstring texts;
    for (const std::wstring& member : MembersOf(object.Object())) {
        const Variant value = ValueAt(object.Object(), member);
        if (value.vt == VT_BSTR) texts += member + L"=" + Describe(value) + L" ";
    }
    return texts;
}

TEST_CASE("each object of a page, and each clone of one, keeps its texts when all else is gone") {
    const Records sample = SamplePage();
    const auto factory = NewFactory();
    const PagePtr living = ReadPage(sample, factory);
    Paths paths;
    AddObjectsUnder(living.Get(), L"", paths);
    REQUIRE_GT(paths.size(), 100);

    for (const std::wstring& path : paths) {
        INFO(Narrow(path));
        // A read for each, so that none of them lives off what another keeps.
        const auto alone = [&] { return LateBound(At(ReadPage(sample, factory), path).Get()); };
        const LateBound reference(At(living, path).Get());
        const LateBound object = alone();
        CHECK_EQ(TextsOf(object), TextsOf(reference));
        if (!reference.Has(L"Clone")) continue;
        // The source of the clone is a temporary that dies at the end of this statement, so the
        // clone is read without it.
        const LateBound clone = alone().Clone(false);
        CHECK_EQ(TextsOf(clone), TextsOf(reference.Clone(false)));
    }
}

}  // namespace
}  // namespace lumora::test::epf
