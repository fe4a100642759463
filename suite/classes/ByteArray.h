#pragma once

#include "brix_util/SafeBytes.h"
#include "suite/classes/ReadOnlyStream.h"
#include "suite/classes/StandIn.h"

namespace lumora {

/// The bytes of a SAFEARRAY that it owns or borrows, readable as a stream. A copy owns its bytes, however shallow.
class ByteArray : public StandIn<ITKVByteArray>, public ReadOnlyStream {
public:
    using Interfaces = InterfaceList<StandIn::Interfaces, IStream, ISequentialStream>;

    /// Null stands for no bytes. The stream starts again from the beginning.
    STDMETHODIMP SetArray(SAFEARRAY* array, VARIANT_BOOL takeOver) final;

    STDMETHODIMP Reserved11() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved12() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved13() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved14() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved15() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved16() final { return E_NOTIMPL; }

private:
    std::span<const BYTE> Bytes() const noexcept final { return BytesOf(array_); }
    void Walk(PropertyWalk& walk) final;

    SAFEARRAY* array_ = nullptr;
    /// The same array, unless that is borrowed.
    OwnedSafeArray owned_;
};

}  // namespace lumora
