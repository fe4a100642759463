#pragma once

// What every test includes: doctest, checks of HRESULTs, and printing of wide texts.

#include <doctest.h>

#include <string>

#include "brix_util/Variant.h"
#include "brix_util/tq_error.h"

namespace lumora::test {

/// An HRESULT that a failed check prints in hexadecimal.
struct Result {
    HRESULT value;
    bool operator==(const Result&) const = default;
};
doctest::String toString(Result result);

/// The HRESULT of the COM error that a body raises; S_OK when it raises none.
template <class Body>
HRESULT Raised(Body&& body) {
    return Guarded([&] { body(); });
}

/// Takes the thread's error information and gives its description; empty when there is none.
std::wstring TakeErrorDescription();

/// UTF-8, for messages.
std::string Narrow(std::wstring_view text);

}  // namespace lumora::test

#define CHECK_HR(call, expected) CHECK_EQ(::lumora::test::Result{call}, ::lumora::test::Result{expected})
#define CHECK_OK(call) CHECK_HR(call, S_OK)
#define REQUIRE_OK(call) REQUIRE_EQ(::lumora::test::Result{call}, ::lumora::test::Result{S_OK})

template <>
struct doctest::StringMaker<std::wstring_view> {
    static String convert(std::wstring_view text) { return ('"' + lumora::test::Narrow(text) + '"').c_str(); }
};
template <>
struct doctest::StringMaker<std::wstring> : StringMaker<std::wstring_view> {};
template <>
struct doctest::StringMaker<const wchar_t*> {
    static String convert(const wchar_t* text) { return text ? StringMaker<std::wstring>::convert(text) : "null"; }
};
template <size_t N>
struct doctest::StringMaker<wchar_t[N]> : StringMaker<const wchar_t*> {};
