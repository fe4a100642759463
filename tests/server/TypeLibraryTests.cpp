// Hosts and the suite are compiled against these interfaces, so nothing in them may move. TypeLibrary.txt lists what
// is published; a member line starts with its slot.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "tests/support/Server.h"

namespace lumora::test {
namespace {

using Lines = std::vector<std::string>;
using Type = ComPtr<ITypeInfo>;

/// Takes over a description that a type has lent, to give it back with `release`.
template <class Description, class Release>
auto Lent(const Type& type, Description* description, Release release) {
    const auto giveBack = [type, release](Description* lent) { (type.Get()->*release)(lent); };
    return std::unique_ptr<Description, decltype(giveBack)>(description, giveBack);
}

auto AttributesOf(const Type& type) {
    TYPEATTR* attributes = nullptr;
    CheckHResult(type->GetTypeAttr(&attributes));
    return Lent(type, attributes, &ITypeInfo::ReleaseTypeAttr);
}

auto FunctionOf(const Type& type, UINT index) {
    FUNCDESC* function = nullptr;
    CheckHResult(type->GetFuncDesc(index, &function));
    return Lent(type, function, &ITypeInfo::ReleaseFuncDesc);
}

auto VariableOf(const Type& type, UINT index) {
    VARDESC* variable = nullptr;
    CheckHResult(type->GetVarDesc(index, &variable));
    return Lent(type, variable, &ITypeInfo::ReleaseVarDesc);
}

Type Referenced(const Type& from, HREFTYPE reference) {
    Type type;
    CheckHResult(from->GetRefTypeInfo(reference, type.Put()));
    return type;
}

/// An interface's base, or a class's default interface, is number 0.
Type Implemented(const Type& type, UINT index) {
    HREFTYPE reference = 0;
    CheckHResult(type->GetRefTypeOfImplType(index, &reference));
    return Referenced(type, reference);
}

std::string NameOf(const Type& type, MEMBERID member = MEMBERID_NIL) {
    Bstr name;
    CheckHResult(type->GetDocumentation(member, name.Put(), nullptr, nullptr, nullptr));
    return Narrow(name.View());
}

std::string Spelled(REFGUID guid) {
    wchar_t text[39];
    StringFromGUID2(guid, text, std::size(text));
    return Narrow(text);
}

std::string Spelled(const VARIANT& number) {
    Variant text;
    CheckHResult(VariantChangeType(&text, const_cast<VARIANT*>(&number), 0, VT_BSTR));
    return Narrow(text.bstrVal);
}

std::string Spelled(const Type& owner, const TYPEDESC& type) {
    if (type.vt == VT_PTR) return Spelled(owner, *type.lptdesc) + "*";
    if (type.vt == VT_SAFEARRAY) return Spelled(owner, *type.lptdesc) + "[]";
    if (type.vt == VT_USERDEFINED) return NameOf(Referenced(owner, type.hreftype));
    const std::map<VARTYPE, std::string> names{
        {VT_I1, "char"},    {VT_UI1, "BYTE"},      {VT_I2, "short"},        {VT_I4, "long"},
        {VT_UI4, "ULONG"},  {VT_R8, "double"},     {VT_CY, "CURRENCY"},     {VT_BOOL, "VARIANT_BOOL"},
        {VT_BSTR, "BSTR"},  {VT_LPWSTR, "LPWSTR"}, {VT_VARIANT, "VARIANT"}, {VT_UNKNOWN, "IUnknown*"},
        {VT_UI2, "USHORT"}, {VT_DATE, "DATE"},     {VT_VOID, "void"},
    };
    return names.contains(type.vt) ? names.at(type.vt) : "VT" + std::to_string(type.vt);
}

std::string Spelled(const Type& owner, const ELEMDESC& parameter) {
    const USHORT flags = parameter.paramdesc.wParamFlags;
    std::string text = flags & PARAMFLAG_FRETVAL ? "retval " : flags & PARAMFLAG_FOUT ? "out " : "";
    text += Spelled(owner, parameter.tdesc);
    if (flags & PARAMFLAG_FHASDEFAULT) text += " = " + Spelled(parameter.paramdesc.pparamdescex->varDefaultValue);
    return text;
}

std::string ParameterList(const Type& owner, const FUNCDESC& function) {
    std::string list;
    for (const ELEMDESC& parameter : std::span(function.lprgelemdescParam, function.cParams)) {
        list += (list.empty() ? "" : ", ") + Spelled(owner, parameter);
    }
    return "(" + list + ")";
}

/// The slot, the DISPID if the interface is dual, the name and the parameters.
std::string FunctionLine(const Type& owner, const FUNCDESC& function, bool dual) {
    std::string line = std::to_string(function.oVft / sizeof(void*)) + " ";
    if (dual) line += "id " + std::to_string(function.memid) + " ";
    if (function.invkind != INVOKE_FUNC) line += function.invkind == INVOKE_PROPERTYGET ? "get " : "put ";
    return line + NameOf(owner, function.memid) + ParameterList(owner, function);
}

std::string VariableLine(const Type& owner, const VARDESC& variable) {
    const std::string name = NameOf(owner, variable.memid);
    return variable.varkind == VAR_CONST ? name + " = " + Spelled(*variable.lpvarValue)
                                         : Spelled(owner, variable.elemdescVar.tdesc) + " " + name;
}

/// A heading and an indented line for each member. A put shares the line of the get in the slot before it.
Lines Describe(Type type) {
    constexpr UINT kVtableSideOfDual = UINT(-1);
    if (AttributesOf(type)->typekind == TKIND_DISPATCH) type = Implemented(type, kVtableSideOfDual);
    const auto attributes = AttributesOf(type);
    const bool dual = attributes->wTypeFlags & TYPEFLAG_FDUAL;

    std::string heading = NameOf(type);
    if (attributes->guid != GUID_NULL) heading += " " + Spelled(attributes->guid);
    if (attributes->cImplTypes > 0) heading += " : " + NameOf(Implemented(type, 0));
    if (dual) heading += ", dual";
    if (attributes->wTypeFlags & TYPEFLAG_FHIDDEN) heading += ", hidden";

    Lines lines{heading};
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        const auto function = FunctionOf(type, i);
        if (function->invkind == INVOKE_PROPERTYPUT && i > 0 && FunctionOf(type, i - 1)->memid == function->memid) {
            lines.back() += ", put" + ParameterList(type, *function);
        } else {
            lines.push_back("  " + FunctionLine(type, *function, dual));
        }
    }
    for (UINT i = 0; i < attributes->cVars; ++i) lines.push_back("  " + VariableLine(type, *VariableOf(type, i)));
    return lines;
}

/// The compiler copies IStream, and all that it uses, into a library that mentions it.
bool IsSystemType(const std::string& name) {
    const std::set<std::string> names{"IStream",   "ISequentialStream", "GUID",           "tagSTATSTG",
                                      "_FILETIME", "_LARGE_INTEGER",    "_ULARGE_INTEGER"};
    return names.contains(name) || name.starts_with("__WIDL");
}

/// The types are sorted by name, because their order in a library means nothing to a host.
Lines DescribeLibraries(std::initializer_list<std::wstring> paths) {
    std::set<Lines> types;
    for (const std::wstring& path : paths) {
        ComPtr<ITypeLib> library;
        CheckHResult(LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.Put()));
        for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
            Type type;
            CheckHResult(library->GetTypeInfo(i, type.Put()));
            if (!IsSystemType(NameOf(type))) types.insert(Describe(type));
        }
    }

    Lines lines;
    for (const Lines& type : types) lines.insert(lines.end(), type.begin(), type.end());
    return lines;
}

void Write(const std::filesystem::path& path, const Lines& lines) {
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : lines) file << line << '\n';
}

TEST_CASE("the interfaces have exactly the published identifiers, slots, DISPIDs, signatures and constants") {
    const Lines compiled = DescribeLibraries({BesideProgram(L"Lumora.dll"), GENERATED_IDL "/Undescribed.tlb"});
    Write(BesideProgram(L"TypeLibrary.txt"), compiled);
    INFO("the listing of this build is TypeLibrary.txt beside the test program");

    std::ifstream listing{std::filesystem::path(LISTING)};
    std::string published;
    for (const std::string& line : compiled) {
        std::getline(listing, published);
        REQUIRE_EQ(line, published);
    }
    CHECK_FALSE(std::getline(listing, published));
}

}  // namespace
}  // namespace lumora::test
