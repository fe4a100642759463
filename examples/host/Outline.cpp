/*
 * Prints trees of report objects depth first, with two columns of indent for each level. For a
 * page the path runs from its sections to `PrintObjects`, which calls itself for the cells of a
 * cross-tab and goes back to `PrintOutline` for the page of a subreport. For a group the second
 * overload calls itself for the subgroups. Nothing is collected beforehand, so a call that fails
 * in the middle leaves the lines printed so far.
 */
#include "examples/host/Outline.h"

#include <cstdio>

#include "brix_util/tq_error.h"

namespace lumora::example {
namespace {

// `Item` cannot be deduced and is named by the caller. Items count from 0, and the vector holds a
// reference to each of them while the caller walks it.
template <class Item, class Collection>
std::vector<ComPtr<Item>> ItemsOf(Collection& collection) {
    LONG count = 0;
    CheckHResult(collection.get_Count(&count));
    std::vector<ComPtr<Item>> items(count);
    for (LONG i = 0; i < count; ++i) CheckHResult(collection.get_Item(i, items[i].Put()));
    return items;
}

void Indent(int depth) {
    // The star takes the width from the argument: depth 3 pads to 6 columns.
    std::printf("%*s", 2 * depth, "");
}

ULONG PictureSize(ITKVGraphicObjectInstance& graphic) {
    ComPtr<IStream> picture;
    CheckHResult(graphic.get_ImageData(picture.Put()));
    // Zeroed, so that a graphic without a stream has size 0. STATFLAG_NONAME keeps `Stat` from
    // allocating a name that would have to be freed here.
    STATSTG status{};
    if (picture) CheckHResult(picture->Stat(&status, STATFLAG_NONAME));
    return status.cbSize.LowPart;
}

void PrintObjects(ITKVReportObjectInstances& objects, int depth) {
    for (const auto& object : ItemsOf<ITKVReportObjectInstance>(objects)) {
        Bstr name, text;
        CheckHResult(object->get_ReportObjectName(name.Put()));
        CheckHResult(object->GetObjectText(text.Put()));
        Indent(depth);
        std::printf("%ls: ", name.View().data());

        // An object's kind is the first of these interfaces that it has. One with none of them is
        // printed as its text.
        if (const auto graphic = Query<ITKVGraphicObjectInstance>(object)) {
            std::printf("a picture of %lu bytes\n", PictureSize(*graphic));
        } else if (const auto crossTab = Query<ITKVCrossTabObjectInstance>(object)) {
            std::puts("a cross-tab");
            ComPtr<ITKVReportObjectInstances> cells;
            CheckHResult(crossTab->get_InGridReportObjectInstances(cells.Put()));
            // A cell can itself be a cross-tab or a subreport, so the cells take the same path one
            // level deeper.
            PrintObjects(*cells, depth + 1);
        } else if (const auto subreport = Query<ITKVSubreportObjectInstance>(object)) {
            std::puts("a subreport");
            ComPtr<ITKVPageObjectInstance> page;
            CheckHResult(subreport->get_SubreportPageObject(page.Put()));
            PrintOutline(*page, depth + 1);
        } else {
            std::printf("\"%ls\"\n", text.View().data());
        }
    }
}

}  // namespace

void PrintOutline(ITKVPageObjectInstance& page, int depth) {
    LONG number = 0, width = 0, height = 0;
    CheckHResult(page.get_PageNumber(&number));
    CheckHResult(page.get_PageWidth(&width));
    CheckHResult(page.get_PageHeight(&height));
    Indent(depth);
    std::printf("Page %ld, %ld x %ld\n", number, width, height);

    ComPtr<ITKVSectionInstances> sections;
    CheckHResult(page.get_SectionInstances(sections.Put()));
    for (const auto& section : ItemsOf<ITKVSectionInstance>(*sections)) {
        Bstr name;
        CheckHResult(section->get_SectionName(name.Put()));
        Indent(depth + 1);
        std::printf("Section %ls\n", name.View().data());

        ComPtr<ITKVReportObjectInstances> objects;
        CheckHResult(section->get_ReportObjectInstances(objects.Put()));
        PrintObjects(*objects, depth + 2);
    }
}

void PrintOutline(ITKVGroupTreeNode& group, int depth) {
    Bstr name;
    CheckHResult(group.get_GroupName(name.Put()));
    Indent(depth);
    std::printf("%ls\n", name.View().data());

    ComPtr<ITKVGroupTreeNodes> subgroups;
    CheckHResult(group.get_SubGroupNodes(subgroups.Put()));
    // The recursion ends at a group whose collection of subgroups is empty.
    for (const auto& subgroup : ItemsOf<ITKVGroupTreeNode>(*subgroups)) PrintOutline(*subgroup, depth + 1);
}

}  // namespace lumora::example
