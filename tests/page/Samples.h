/*
 * Builds small pages and their parts through the COM interfaces, for tests to change and compare.
 * PageWith puts report objects into a single section, and ObjectAt finds them again by their
 * position there. Sections added later do not disturb those positions.
 */
#pragma once

// Objects of a page, built by hand.

#include <span>

#include "tests/support/Objects.h"

namespace lumora::test {

using Page = ComPtr<ITKVPageObjectInstance>;
using ReportObject = ComPtr<ITKVReportObjectInstance>;

inline Page NewPage() {
    return Create<ITKVPageObjectInstance>(CLSID_PageObjectInstance);
}

/// A page with one section, which holds the objects.
inline Page PageWith(std::initializer_list<ReportObject> objects) {
    const auto section = Create<ITKVSectionInstance>(CLSID_SectionInstance);
    for (const ReportObject& object : objects) CheckHResult(GET(section, ReportObjectInstances)->Add(object.Get()));
    const Page page = NewPage();
    CheckHResult(GET(page, SectionInstances)->Add(section.Get()));
    return page;
}

/// An object of a page's first section.
template <class Interface = ITKVReportObjectInstance>
ComPtr<Interface> ObjectAt(const Page& page, LONG index) {
    const auto section = ItemAt(GET(page, SectionInstances), 0);
    const auto object = Query<Interface>(ItemAt(GET(section, ReportObjectInstances), index));
    // A collection may hold an object without the requested interface; raising here spares callers
    // a null check.
    if (!object) RaiseError(E_NOINTERFACE);
    return object;
}

/// The identifier borrows the name and the path.
inline ComPtr<ITKVGroupTreeNodeID> NewGroupID(const wchar_t* name, std::span<const ULONG> path = {}) {
    const auto group = Create<ITKVGroupTreeNodeIDEx>(CLSID_GroupTreeNodeID);
    CheckHResult(group->setGroupName(name));
    // Without a path this passes a count of 0 and a null pointer.
    CheckHResult(group->setGroupPath(ULONG(path.size()), path.data()));
    return Query<ITKVGroupTreeNodeID>(group);
}

// The name may be empty or null, which gives a bookmark whose part has no usable name. The flags
// that make a bookmark count belong to the report object and are set there.
inline ComPtr<ITKVReportPartBookmark> BookmarkOfPart(const wchar_t* name) {
    const auto part = Create<ITKVReportPartID>(CLSID_ReportPartID);
    CheckHResult(part->put_Name(Bstr(name).Get()));
    const auto bookmark = Create<ITKVReportPartBookmark>(CLSID_ReportPartBookmark);
    CheckHResult(bookmark->put_ReportPartID(part.Get()));
    return bookmark;
}

}  // namespace lumora::test
