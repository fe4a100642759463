#pragma once

#include "idl/LumoraLib.h"
#include "lumora/core/PropertyWalk.h"

namespace lumora {

/// A field's value as the engine delivered it. A text from the reader stays in the arena, and hosts get it as a
/// VT_BYREF | VT_UI2 that points at its first character. That cannot be told from a reference to one number, so
/// wherever the value outlives the call or must be understood, it goes as a string instead.
class RawValue {
public:
    HRESULT Get(VARIANT* out) const noexcept { return GetVariant(value_, out); }
    /// Keeps the old value when the new one cannot be copied.
    HRESULT Put(const VARIANT& value) noexcept;

    /// An absent text counts as empty, so that nobody is handed a null reference.
    void BorrowText(const wchar_t* text) noexcept;

    /// Turns the result of `Get` into a string if it is the reader's text.
    HRESULT MakeSelfContained(VARIANT& result) const noexcept;

    /// The value's part in a walk. `ofPeer` is the peer's value, or null when the peer is not ours.
    void Walk(PropertyWalk& walk, const RawValue* ofPeer);

private:
    Variant SelfContained() const;

    Variant value_;
    bool isText_ = false;
};

}  // namespace lumora
