/*
 * Moves a property's value between its member and the child element of its name. The type of the
 * member picks the overload, which writes to `element_` in a save and otherwise reads from
 * `children_`, so a copy or compare must not come here.
 */
#include "lumora/core/PropertyWalk.h"

#include "persistence/XmlObjects.h"
#include "persistence/XmlValues.h"
#include "persistence/XmlVariants.h"

namespace lumora {

void PropertyWalk::Serialize(const wchar_t* name, LONG& value) {
    Saving() ? WriteLong(element_, name, value) : ReadLong(children_, name, value);
}

void PropertyWalk::Serialize(const wchar_t* name, OLE_COLOR& value) {
    // Passes through LONG with its bits unchanged: 0x80000005 is handled as -2147483643 and turns
    // back into the same colour.
    LONG bits = LONG(value);
    Serialize(name, bits);
    value = OLE_COLOR(bits);
}

void PropertyWalk::Serialize(const wchar_t* name, SHORT& value) {
    Saving() ? WriteShort(element_, name, value) : ReadShort(children_, name, value);
}

void PropertyWalk::Serialize(const wchar_t* name, double& value) {
    Saving() ? WriteDouble(element_, name, value) : ReadDouble(children_, name, value);
}

void PropertyWalk::Serialize(const wchar_t* name, bool& value) {
    Saving() ? WriteBool(element_, name, value) : ReadBool(children_, name, value);
}

void PropertyWalk::Serialize(const wchar_t* name, RawFlag& value) {
    bool set = IsSet(value);
    Serialize(name, set);
    // Only a load writes the member, so a save keeps its raw bits. A flag of 1 is saved as true
    // and stays 1, but loads as VARIANT_TRUE, which is -1.
    if (Loading()) value = {ToVariantBool(set)};
}

void PropertyWalk::Serialize(const wchar_t* name, Text& value) {
    if (Saving()) return WriteString(element_, name, value.Get(), context_);
    // Starts fresh instead of from the old text, which therefore does not survive a successful
    // load.
    Bstr text;
    ReadBstr(children_, name, text);
    value.Own(std::move(text));
}

void PropertyWalk::Serialize(const wchar_t* name, Variant& value) {
    Saving() ? WriteVariant(element_, name, value, context_) : ReadVariant(children_, name, value, nullptr, context_);
}

LONG PropertyWalk::SerializeEnumerated(const wchar_t* name, LONG value, const EnumStringMap& names) {
    if (Saving()) {
        WriteBstr(element_, name, names.NameFromValue(value), context_);
        // The caller assigns the result to the member, so a save must hand back the value it was
        // given.
        return value;
    }
    Bstr text;
    ReadBstr(children_, name, text);
    return names.ValueFromName(text.Get(), value);
}

void PropertyWalk::SaveObject(const wchar_t* name, IUnknown* object) {
    // An object without IXmlPersistable is passed on as null.
    WriteSubObject(element_, name, Query<IXmlPersistable>(object).Get(), context_);
}

ComPtr<IUnknown> PropertyWalk::LoadObject(const wchar_t* name) {
    return ReadSubObject(children_, name, nullptr, context_);
}

}  // namespace lumora
