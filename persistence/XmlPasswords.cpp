#include "persistence/XmlPasswords.h"

#include <string>

#include "persistence/Dom.h"
#include "persistence/PasswordCodec.h"
#include "persistence/TextForms.h"
#include "persistence/XmlContext.h"
#include "persistence/XmlNames.h"

namespace lumora {
namespace {

constexpr wchar_t kAlgorithm[] = L"QW8-EncryptPasswordDB";

Bstr Widen(std::string_view bytes) {
    Bstr text = FromThreadCodePage(bytes);
    if (!text) throw _com_error(E_OUTOFMEMORY);
    return text;
}

/// The text must not be empty. The conversion replaces what it cannot express, which only the way back reveals.
std::string NarrowExactly(std::wstring_view text) {
    const auto convert = [&](char* out, size_t room) {
        return WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), int(text.size()), out, int(room), nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    if (bytes.empty() || !convert(bytes.data(), bytes.size())) throw _com_error(E_OUTOFMEMORY);
    if (Widen(bytes).View() != text) throw _com_error(HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION));
    return bytes;
}

Bstr Encrypt(std::wstring_view value) {
    const std::string bytes = NarrowExactly(value);
    size_t size = 0;
    EncryptPasswordText(bytes, nullptr, size);
    std::string text(size, '\0');
    if (!EncryptPasswordText(bytes, text.data(), size)) throw _com_error(E_OUTOFMEMORY);
    return Widen({text.data(), size});
}

Bstr Decrypt(std::wstring_view stored) {
    const std::string text = NarrowExactly(stored);
    size_t size = text.size();
    std::string bytes(size, '\0');
    DecryptPasswordText(text, bytes.data(), size);
    return Widen({bytes.data(), size});
}

}  // namespace

void WritePasswordValue(IXMLDOMElement* element, const wchar_t* value) {
    const Bstr text = IsNullOrEmpty(value) ? Bstr() : Encrypt(value);
    dom::SetAttribute(element, xml::kAlgorithmAttribute, kAlgorithm);
    // A null value has an empty text node, and an empty value none.
    if (text || !value) dom::AppendText(element, text);
}

void WritePasswordElement(IXMLDOMNode* node, const wchar_t* name, const wchar_t* value, IUnknown* context) {
    if (!value && OmitsNullValues(context)) return;
    const auto element = dom::CreateElementFor(node, name);
    WritePasswordValue(element.Get(), value);
    dom::Append(node, element.Get());
}

void ReadPasswordText(IXMLDOMElement* element, Bstr& value) {
    const Bstr text = dom::LeadingText(element);
    if (!IsNullOrEmpty(text.Get())) value = Decrypt(text.View());
}

void ReadPasswordValue(const ChildElements& parent, const wchar_t* name, Bstr& value) {
    value = Bstr();
    if (IXMLDOMElement* element = parent.Find(name)) ReadPasswordText(element, value);
}

}  // namespace lumora
