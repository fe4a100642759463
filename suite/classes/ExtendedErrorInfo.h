#pragma once

#include "idl/ExtendedErrorInfo.h"
#include "lumora/core/Automation.h"

namespace lumora {

/// An error object that also knows its HRESULT, its place in the source and the error that caused it.
class ExtendedErrorInfo : public Automation<IExtendedErrorInfo>, public IErrorInfo, public ICreateErrorInfo {
public:
    using Interfaces = InterfaceList<IExtendedErrorInfo, IDispatch, IErrorInfo, ICreateErrorInfo>;

    LUMORA_VALUE(LONG, Result, S_OK)
    LUMORA_VALUE(LONG, Reserved, 0)
    LUMORA_TEXT(Source)
    LUMORA_TEXT(Description)
    LUMORA_TEXT(File)
    LUMORA_VALUE(LONG, Line, -1)
    LUMORA_OBJECT(IExtendedErrorInfo, InnerError)

    STDMETHODIMP GetGUID(GUID* out) final { return GetValue(guid_, out); }
    STDMETHODIMP GetSource(BSTR* out) final { return get_Source(out); }
    STDMETHODIMP GetDescription(BSTR* out) final { return get_Description(out); }
    STDMETHODIMP GetHelpFile(BSTR* out) final { return CopyBstrOut(helpFile_.Get(), out); }
    STDMETHODIMP GetHelpContext(DWORD* out) final { return GetValue(helpContext_, out); }

    STDMETHODIMP SetGUID(REFGUID guid) final { return PutValue(guid_, guid); }
    STDMETHODIMP SetSource(LPOLESTR source) final { return Source_.Assign(source); }
    STDMETHODIMP SetDescription(LPOLESTR description) final { return Description_.Assign(description); }
    STDMETHODIMP SetHelpFile(LPOLESTR file) final { return helpFile_.Assign(file); }
    STDMETHODIMP SetHelpContext(DWORD context) final { return PutValue(helpContext_, context); }

private:
    GUID guid_{};
    Text helpFile_;
    DWORD helpContext_ = 0;
};

}  // namespace lumora
