#pragma once

// What is expected of each class. tests/core/ClassPatternTests.cpp holds every class to its row; the rows stand in
// the Classes.cpp of each subject's folder.

#include <map>
#include <string>
#include <vector>

#include "tests/support/LateBound.h"

namespace lumora::test {

using Iids = std::vector<IID>;
using Defaults = std::map<std::wstring, std::wstring>;

struct ClassRow {
    std::wstring name;
    CLSID clsid;
    /// In table order.
    Iids interfaces;
    /// The properties that copy, compare and XML carry, as their XML names in order. They must leave all others out.
    std::wstring carried = {};
    /// What a new object answers, as `Describe` prints it, where that is not 0, False, empty or "<null>".
    Defaults defaults = {};
    /// The XML name of a collection's entries.
    std::wstring itemElement = {};
    /// The properties whose setter, or both accessors, answer E_NOTIMPL.
    std::wstring notImplemented = {};
    /// Readies a new object that cannot be compared as it comes.
    void (*prepare)(IUnknown* object) = nullptr;
    /// Makes a new object unequal to others of its class, where no property or `Add` does.
    void (*distinguish)(IUnknown* object) = nullptr;

    bool Answers(REFIID iid) const { return std::ranges::find(interfaces, iid) != interfaces.end(); }
    bool Carries(const std::wstring& property) const;

    /// A new object, prepared.
    LateBound Create() const;
    /// A new object that is unequal to those of `Create`.
    LateBound CreateSample() const;
};

/// A global of this type adds its rows to the table.
struct ClassRows {
    ClassRows(std::initializer_list<ClassRow> rows);
};

const std::vector<ClassRow>& ClassTable();

/// A value that a property can hold and that differs from the object's present one; empty for an interface that no
/// class of the table answers.
Variant OtherValue(const LateBound& object, const PropertyInfo& property);

bool HasWord(const std::wstring& words, const std::wstring& word);

/// The interface table of a persistent class or a report object that begins with the given interfaces.
Iids PersistentTable(Iids first);
Iids ReportObjectTable(Iids first);

/// The report-object level's XML names, and its defaults, with a class's own.
std::wstring ReportObjectCarries(const std::wstring& own);
Defaults ReportObjectDefaults(KvObjectInstanceKindEnum kind, Defaults own = {});

/// The interface table of a line, a box or a grid line, and the XML names of their level with a class's own.
Iids DrawingObjectTable(REFIID dual);
std::wstring DrawingObjectCarries(const std::wstring& own = {});

}  // namespace lumora::test

#define LUMORA_CLASS(Class) .name = L"" #Class, .clsid = CLSID_##Class
