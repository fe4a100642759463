#include "persistence/XmlVariants.h"

#include "brix_util/tqbstr.h"
#include "persistence/Dom.h"
#include "persistence/TextForms.h"
#include "persistence/XmlNames.h"
#include "persistence/XmlObjects.h"

// An object in a VARIANT may hold the next, so the work on plain values is kept out of the frames that nest.

namespace lumora {
namespace {

constexpr wchar_t kDateTimeType[] = L"dateTime";

struct NamedType {
    VARTYPE type;
    const wchar_t* name;
};

constexpr NamedType kNamedTypes[] = {
    {VT_BSTR, L"String"},   {VT_I4, L"Integer"},      {VT_BOOL, L"Boolean"},  {VT_R8, L"Double"},
    {VT_CY, L"Currency"},   {VT_DECIMAL, L"Decimal"}, {VT_DATE, L"DateTime"}, {VT_UNKNOWN, L"Object"},
    {VT_EMPTY, L"Nothing"}, {VT_NULL, L"Null"},
};

/// The type under whose name a type is written.
VARTYPE StoredType(VARTYPE type) {
    switch (type) {
        case VT_I1:
        case VT_I2:
        case VT_UI1:
        case VT_UI2:
        case VT_UI4: return VT_I4;
        case VT_R4: return VT_R8;
        case VT_DISPATCH: return VT_UNKNOWN;
        default: return type;
    }
}

bool HasNoText(VARTYPE type) {
    return type == VT_EMPTY || type == VT_NULL;
}

[[gnu::noinline]] void WritePlainValue(IXMLDOMElement* element, const VARIANT& value) {
    Bstr text;
    if (value.vt == VT_DATE) {
        text = DateToXmlText(value.date);
        dom::SetAttribute(element, xml::kTypeAttribute, kDateTimeType);
    } else {
        if (!HasNoText(value.vt)) text = ToXmlText(value);
        dom::SetAttribute(element, xml::kVariantTypeAttribute, VariantTypeName(value));
    }
    dom::PutText(element, text);
}

[[gnu::noinline]] VARTYPE ReadType(IXMLDOMElement* element) {
    if (const Bstr name = dom::GetAttribute(element, xml::kVariantTypeAttribute))
        return VariantTypeFromName(name.Get());
    return CompareBstr(dom::GetAttribute(element, xml::kTypeAttribute).Get(), kDateTimeType, true) ? VT_DATE : VT_NULL;
}

/// A VT_UI4 is written as "Integer" too, and the upper half of its range does not fit a VT_I4.
Variant ConvertInteger(const Variant& text) try {
    return ConvertXmlValue(text, VT_I4);
} catch (const _com_error& error) {
    if (error.Error() != DISP_E_OVERFLOW) throw;
    return ConvertXmlValue(text, VT_UI4);
}

[[gnu::noinline]] void ReadPlainValue(IXMLDOMElement* element, VARTYPE type, Variant& value) {
    if (HasNoText(type)) {
        value.Put()->vt = type;
        return;
    }
    Bstr text = dom::LeadingText(element);
    if (type != VT_DATE) {
        const Variant source = text ? Variant(std::move(text)) : Variant();
        value = type == VT_I4 ? ConvertInteger(source) : ConvertXmlValue(source, type);
    } else if (text) {
        value = Variant(DateFromXmlText(text.Get()));
        value.vt = VT_DATE;
    }
}

}  // namespace

void WriteVariant(IXMLDOMNode* node, const wchar_t* name, const VARIANT& value, IUnknown* context) {
    const auto element = dom::CreateElementFor(node, name);
    WriteVariantValue(element.Get(), value, context);
    dom::Append(node, element.Get());
}

void ReadVariant(const ChildElements& parent, const wchar_t* name, Variant& value, ITKVObjectCreator* creator,
                 IUnknown* context) {
    value = Variant();
    if (IXMLDOMElement* element = parent.Find(name)) ReadVariantValue(element, value, creator, context);
}

void WriteVariantValue(IXMLDOMElement* element, const VARIANT& value, IUnknown* context) {
    if (StoredType(value.vt) != VT_UNKNOWN) return WritePlainValue(element, value);
    dom::SetAttribute(element, xml::kVariantTypeAttribute, VariantTypeName(value));
    WriteObjectElement(element, Query<IXmlPersistable>(value.punkVal).Get(), context);
}

void ReadVariantValue(IXMLDOMElement* element, Variant& value, ITKVObjectCreator* creator, IUnknown* context) {
    value = Variant();
    const VARTYPE type = ReadType(element);
    if (type != VT_UNKNOWN) return ReadPlainValue(element, type, value);
    if (const auto object = ReadObjectElement(element, creator, context)) value = Variant(Query<IUnknown>(object));
}

const wchar_t* VariantTypeName(const VARIANT& value) {
    for (const NamedType& named : kNamedTypes) {
        if (named.type == StoredType(value.vt)) return named.name;
    }
    throw _com_error(E_UNEXPECTED);
}

VARTYPE VariantTypeFromName(const wchar_t* name) {
    for (const NamedType& named : kNamedTypes) {
        if (CompareBstr(named.name, name, true)) return named.type;
    }
    throw _com_error(E_UNEXPECTED);
}

}  // namespace lumora
