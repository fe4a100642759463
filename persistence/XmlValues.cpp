#include "persistence/XmlValues.h"

#include "brix_util/tq_error.h"
#include "brix_util/tqbstr.h"
#include "persistence/Dom.h"
#include "persistence/TextForms.h"
#include "persistence/XmlNames.h"

namespace lumora {
namespace {

bool IsTrue(const Bstr& text) {
    return CompareBstr(text.Get(), xml::kTrue, true);
}

/// Null for a null string, which the conversion need not keep.
Bstr TextOf(const VARIANT& value) {
    return value.vt == VT_BSTR && !value.bstrVal ? Bstr() : ToXmlText(value);
}

Bstr StringOf(Variant value) {
    return value.vt == VT_BSTR ? Bstr::Adopt(value.Detach().bstrVal) : Bstr(L"");
}

void WriteTextElement(IXMLDOMNode* node, const wchar_t* name, const Bstr& text) {
    const auto element = dom::CreateElementFor(node, name);
    if (text) {
        dom::PutText(element.Get(), text);
    } else {
        SetElementValue(element.Get(), text);
    }
    dom::Append(node, element.Get());
}

Variant ValueOf(const ChildElements& parent, const wchar_t* name) {
    Variant value;
    ReadValueElement(parent, name, value);
    return value;
}

}  // namespace

void SetElementValue(IXMLDOMElement* element, const VARIANT& value) {
    SetElementValue(element, TextOf(value));
}

void SetElementValue(IXMLDOMElement* element, const Bstr& value) {
    if (!value) dom::SetAttribute(element, xml::kNilAttribute, xml::kTrue);
    dom::AppendText(element, value);
}

void SetElementValue(IXMLDOMElement* element, const wchar_t* value) {
    SetElementValue(element, Bstr(value));
}

void SetElementValue(IXMLDOMElement* element, LONG value) {
    SetElementValue(element, Variant(value));
}

void GetElementValue(IXMLDOMElement* element, Variant& value) {
    value = Variant();
    Bstr text = dom::LeadingText(element);
    // Until its document is parsed again, a null string still has the empty text node that it was written with.
    if (IsNullOrEmpty(text.Get()) && dom::HasAttributes(element) &&
        IsTrue(dom::GetAttribute(element, xml::kNilAttribute))) {
        value = Variant(Bstr());
    } else if (text) {
        value = Variant(std::move(text));
    }
}

void GetElementValue(IXMLDOMElement* element, Bstr& value) {
    Variant text;
    GetElementValue(element, text);
    value = StringOf(std::move(text));
}

void GetElementValue(IXMLDOMElement* element, LONG& value) {
    Variant text;
    GetElementValue(element, text);
    value = ConvertXmlValue(text, VT_I4).lVal;
}

void WriteValueElement(IXMLDOMNode* node, const wchar_t* name, const VARIANT& value) {
    WriteTextElement(node, name, TextOf(value));
}

void ReadValueElement(const ChildElements& parent, const wchar_t* name, Variant& value) {
    value = Variant();
    if (IXMLDOMElement* element = parent.Find(name)) GetElementValue(element, value);
}

void WriteLong(IXMLDOMNode* node, const wchar_t* name, LONG value) {
    WriteValueElement(node, name, Variant(value));
}

void WriteShort(IXMLDOMNode* node, const wchar_t* name, SHORT value) {
    WriteLong(node, name, value);
}

void WriteChar(IXMLDOMNode* node, const wchar_t* name, signed char value) {
    WriteLong(node, name, value);
}

void WriteDouble(IXMLDOMNode* node, const wchar_t* name, double value) {
    WriteValueElement(node, name, Variant(value));
}

void WriteBool(IXMLDOMNode* node, const wchar_t* name, bool value) {
    WriteString(node, name, value ? xml::kTrue : xml::kFalse, nullptr);
}

void WriteBstr(IXMLDOMNode* node, const wchar_t* name, const Bstr& value, IUnknown* context) {
    dom::Require(node);
    if (value || !OmitsNullValues(context)) WriteTextElement(node, name, value);
}

void WriteString(IXMLDOMNode* node, const wchar_t* name, const wchar_t* value, IUnknown* context) {
    WriteBstr(node, name, Bstr(value), context);
}

void WriteString(IXMLDOMNode* node, const wchar_t* name, const char* value, IUnknown* context) {
    WriteBstr(node, name, value ? FromThreadCodePage(value) : Bstr(), context);
}

void ReadLong(const ChildElements& parent, const wchar_t* name, LONG& value) {
    value = ConvertXmlValue(ValueOf(parent, name), VT_I4).lVal;
}

void ReadShort(const ChildElements& parent, const wchar_t* name, SHORT& value) {
    value = ConvertXmlValue(ValueOf(parent, name), VT_I2).iVal;
}

void ReadChar(const ChildElements& parent, const wchar_t* name, signed char& value) {
    value = ConvertXmlValue(ValueOf(parent, name), VT_I1).cVal;
}

void ReadDouble(const ChildElements& parent, const wchar_t* name, double& value) {
    value = ConvertXmlValue(ValueOf(parent, name), VT_R8).dblVal;
}

void ReadBool(const ChildElements& parent, const wchar_t* name, bool& value) {
    value = false;
    value = IsTrue(StringOf(ValueOf(parent, name)));
}

void ReadBstr(const ChildElements& parent, const wchar_t* name, Bstr& value) {
    value = StringOf(ValueOf(parent, name));
}

}  // namespace lumora
