#pragma once

#include "lumora/page/itkvreportobjectinstanceimpl.h"

namespace lumora {

/// How the interface table of a graphic object ends.
using GraphicInterfaces = InterfaceList<ITKVGraphicObjectInstance, ReportObjectInterfaces>;

/// One of the suite's byte arrays with a copy of all that a stream holds, wherever the stream stands; a stream that
/// does not lie over global memory is read through itself and left where it stood. Raises E_NOTIMPL when there is
/// no stream, or when such a stream holds no bytes.
ComPtr<ITKVByteArray> CreateImageByteArray(IStream* stream);

/// The bytes of an object's picture, which this makes it build; null when it has none.
ComPtr<ITKVByteArray> PictureOf(ITKVGraphicObjectInstance& object);

/// The level of the objects that show a picture. The reader gives it as a stream, from which the byte array is built
/// when it is first needed. Only the array is copied, compared and saved.
template <class Dual>
class ITKVGraphicObjectInstanceImpl : public ITKVReportObjectInstanceImpl<Dual> {
    using Base = ITKVReportObjectInstanceImpl<Dual>;

public:
    LUMORA_VALUE(KvImageFormatEnum, ImageFormat, kvImageFormatDIB)
    LUMORA_OBJECT(IStream, ImageData)

    /// Builds the array even if there is nowhere to put it.
    STDMETHODIMP get_ImageByteArray(ITKVByteArray** out) final {
        if (out) *out = nullptr;
        return Guarded([&] {
            if (!ImageByteArray_) ImageByteArray_ = CreateImageByteArray(ImageData_.Get());
            return ImageByteArray_.CopyTo(out);
        });
    }
    STDMETHODIMP put_ImageByteArray(ITKVByteArray* value) final { return PutValue(ImageByteArray_, value); }

protected:
    using Base::Base;

    void Walk(PropertyWalk& walk) override {
        Base::Walk(walk);
        walk(LUMORA_PROPERTY(ImageFormat), ImageFormatMap);
        const bool needsPicture = walk.Copying() || walk.Comparing() || walk.Saving();
        if (needsPicture && ImageData_) ImageByteArray_ = PictureOf(*this);
        if (walk.Comparing()) {
            const ComPtr<ITKVByteArray> theirs = PictureOf(walk.Peer<Dual>());
            walk.SetEqual(InterfacesEqual(ImageByteArray_.Get(), theirs.Get()));
        } else {
            walk(LUMORA_PROPERTY(ImageByteArray));
        }
    }

private:
    ComPtr<ITKVByteArray> ImageByteArray_;
};

}  // namespace lumora
