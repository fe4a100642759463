#pragma once

// The data that the reliability tests work on. Everything here raises its failure, so any thread may use it.

#include "tests/grouptree/Groups.h"
#include "tests/support/EtfWriter.h"
#include "tests/support/SamplePage.h"

namespace lumora::test {

using PagePtr = ComPtr<ITKVPageObjectInstance>;

inline Variant SamplePageData() {
    return epf::Encode(epf::SamplePage()).AsVariant();
}

/// Plain groups, a hierarchy that has to be nested, and every other kind of record.
inline EtfWriter SampleTree() {
    EtfWriter records = EtfWriter().Header(2).ViewContext(L"Sales").DebugInformation(L"2001-02-03");
    records.Group(L"Europe", {0}, 2).Group(L"France", {0, 0}).Group(L"Italy", {0, 1});
    records.NodeFlags(EtfWriter::kHierarchical).Member(L"Asia", {1}, 0).Member(L"Japan", {2}, 1).EndOfNodeFlags();
    return records;
}

inline Variant SampleTreeData() {
    return SampleTree().AsVariant();
}

inline ComPtr<ITKVEPFFactory> NewPageFactory() {
    return Create<ITKVEPFFactory>(CLSID_EPFFactory);
}

inline ComPtr<ITKVETFFactory> NewTreeFactory() {
    return Create<ITKVETFFactory>(CLSID_ETFFactory);
}

inline PagePtr ReadPage(ITKVEPFFactory& factory, const VARIANT& data) {
    PagePtr page;
    PassOnFailure(factory.GetPageObject(data, page.Put()));
    return page;
}

inline Tree ReadTree(ITKVETFFactory& factory, const VARIANT& data) {
    Tree tree;
    PassOnFailure(factory.GetGroupTree(data, tree.Put()));
    return tree;
}

}  // namespace lumora::test
