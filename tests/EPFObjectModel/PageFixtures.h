#pragma once

#include <string>

#include "tests/support/EpfWriter.h"
#include "tests/support/LateBound.h"
#include "tests/support/Objects.h"

namespace lumora::test::epf {

using PagePtr = ComPtr<ITKVPageObjectInstance>;

ComPtr<ITKVEPFFactory> NewFactory();

/// Raises a failure.
PagePtr ReadPage(const Records& records, const ComPtr<ITKVEPFFactory>& factory = NewFactory());

/// Checks that the data fails with E_FAIL and a null page, and gives the error's description.
std::wstring FailureOf(const Records& records, const ComPtr<ITKVEPFFactory>& factory = NewFactory());

/// Checks that the error names a record, counted from 1, and gives this reason.
void CheckRefused(const Records& records, size_t position, const std::wstring& reason);

/// A report with the definitions, one format of each kind that objects need, and a page with an open section.
Records OpenSection(const Records& definitions);

/// Follows a path of property names and indexes, such as "SectionInstances.0.Width".
Variant ValueAt(IUnknown* object, std::wstring_view path);

template <class Interface = IDispatch, class Root>
ComPtr<Interface> At(const ComPtr<Root>& object, std::wstring_view path) {
    return Query<Interface>(ValueAt(object.Get(), path).pdispVal);
}

/// The objects of a section.
ComPtr<ITKVReportObjectInstances> ObjectsOf(const PagePtr& page, LONG section = 0);

/// The first object of the first section. The page and its factory are gone by the time that it is returned.
template <class Interface = ITKVReportObjectInstance>
ComPtr<Interface> ReadObject(const Records& records) {
    return Query<Interface>(ItemAt(ObjectsOf(ReadPage(records)), 0));
}

/// A property, by its path, and what it should hold, as `Describe` prints it.
struct Expected {
    Expected(const wchar_t* path, const wchar_t* text) : path(path), text(text ? text : L"<null>") {}
    Expected(const wchar_t* path, std::nullptr_t) : path(path), text(L"<null>") {}
    Expected(const wchar_t* path, bool flag) : path(path), text(flag ? L"True" : L"False") {}
    Expected(const wchar_t* path, int number) : path(path), text(std::to_wstring(number)) {}

    const wchar_t* path;
    std::wstring text;
};

void CheckValuesOf(IUnknown* object, std::initializer_list<Expected> values);

template <class Interface>
void CheckValues(const ComPtr<Interface>& object, std::initializer_list<Expected> values) {
    CheckValuesOf(object.Get(), values);
}

void CheckBounds(const ComPtr<IUnknown>& object, Box expected);
std::wstring ObjectTextOf(const ComPtr<ITKVReportObjectInstance>& object);

}  // namespace lumora::test::epf
