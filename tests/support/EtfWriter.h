#pragma once

#include "tests/support/RecordWriter.h"

namespace lumora::test {

/// The records of a group tree.
/// `EtfWriter().Header().Group(L"Europe", {0}, 1).Group(L"France", {0, 0}).AsVariant()`
class EtfWriter : public RecordWriter {
public:
    enum Tag : WORD { kEnd = 0, kHeader = 400, kNode, kNodeFlags, kEndOfNodeFlags, kViewContext, kDebugInformation };
    enum NodeFlag : BYTE { kChildrenAreLoaded = 0x01, kHierarchical = 0x02 };

    using Path = std::vector<DWORD>;

    /// Bit i of `visibleLevels` stands for level i.
    EtfWriter& Header(DWORD topGroups = 0, WORD levels = 31, DWORD visibleLevels = 0xFFFFFFFF) {
        return Add(kHeader, RecordWriter().Word(levels).DWord(visibleLevels).DWord(topGroups));
    }

    EtfWriter& Group(const wchar_t* name, const Path& path, DWORD children = 0) {
        return Add(kNode, GroupValues(name, path, children));
    }

    /// A member of a hierarchical group. The data lists all members side by side, whatever their level.
    EtfWriter& Member(const wchar_t* name, const Path& path, WORD levelInHierarchy, DWORD children = 0) {
        return Add(kNode, GroupValues(name, path, children).Word(levelInHierarchy).DWord(0));
    }

    /// The flags of the groups that follow.
    EtfWriter& NodeFlags(BYTE flags) { return Add(kNodeFlags, RecordWriter().Word(0).Byte(flags)); }
    EtfWriter& EndOfNodeFlags() { return Add(kEndOfNodeFlags); }

    /// The view of a whole report: no drill-down, on its first page.
    EtfWriter& ViewContext(const wchar_t* reportName) {
        RecordWriter values;
        values.String(nullptr).String(nullptr).Word(0).String(reportName);
        return Add(kViewContext, values.DWord(1).String(nullptr).String(nullptr).Pair(0, 0));
    }

    EtfWriter& DebugInformation(const wchar_t* timeStamp) {
        return Add(kDebugInformation, RecordWriter().Word(0).DWord(0).String(timeStamp).DWord(0));
    }

    /// Any record, without leaving this vocabulary.
    EtfWriter& Add(WORD tag, const RecordWriter& values = {}) {
        Record(tag, values);
        return *this;
    }

    static RecordWriter GroupValues(const wchar_t* name, const Path& path, DWORD children = 0) {
        RecordWriter values;
        values.Word(WORD(path.size())).String(name);
        for (const DWORD index : path) values.DWord(index);
        return values.DWord(children);
    }
};

}  // namespace lumora::test
