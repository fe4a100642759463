#include "suite/classes/ByteArray.h"

#include "lumora/core/FillByteArray.h"
#include "persistence/XmlValues.h"
#include "suite/classes/Base64.h"

namespace lumora {
namespace {

constexpr wchar_t kBytesElement[] = L"Bytes";

/// Takes all the element's text, because a parser may split a long one into several nodes.
std::vector<BYTE> LoadBytes(IXMLDOMElement* element) {
    Bstr text;
    if (element) CheckHResult(element->get_text(text.Put()));
    return DecodeBase64(text.View());
}

}  // namespace

HRESULT ByteArray::SetArray(SAFEARRAY* array, VARIANT_BOOL takeOver) {
    if (array && !IsByteVector(*array)) return E_INVALIDARG;
    if (array != owned_.get()) owned_.reset(takeOver ? array : nullptr);
    array_ = array;
    Rewind();
    return S_OK;
}

void ByteArray::Walk(PropertyWalk& walk) {
    if (walk.Copying()) FillByteArray(walk.Peer<Dual>(), Bytes());
    if (walk.Comparing()) {
        const ByteArray* other = walk.OwnPeer<ByteArray>();
        walk.SetEqual(other && std::ranges::equal(Bytes(), other->Bytes()));
    }
    if (walk.Saving()) WriteBstr(walk.Element(), kBytesElement, EncodeBase64(Bytes()), walk.Context());
    if (walk.Loading()) FillByteArray(*this, LoadBytes(walk.Children().Find(kBytesElement)));
}

}  // namespace lumora
