/*
 * An adapter that lets OLE's ANSI link dialogs work on a container with wide texts. Calls that
 * carry just numbers and flags go straight on to the container, while the two that carry texts are
 * converted on the way. The dialog gets its pointer from Get. Adapter and container must both
 * outlive the dialog's call, since no reference count keeps either alive.
 */
#pragma once

#include <windows.h>

#include <oledlg.h>

#include "brix_util/unicodelayer/AnsiText.h"

namespace lumora {

/// Presents a wide link container to an ANSI dialog. It lives on the stack of the dialog's caller, so it counts no
/// references.
class LinkContainerAnsiAdapter final : public IOleUILinkContainerA {
public:
    // Borrows the container without AddRef. Null is accepted here but not by the forwarding
    // methods, so callers must go through Get.
    explicit LinkContainerAnsiAdapter(IOleUILinkContainerW* links, UINT codePage = kConversionCodePage) noexcept
        : links_(links), codePage_(codePage) {}

    /// Null for a null container, which the dialog then refuses.
    IOleUILinkContainerA* Get() noexcept { return links_ ? this : nullptr; }

    // Refuses every interface, IUnknown included, and clears the out pointer.
    STDMETHODIMP QueryInterface(REFIID, void** out) override {
        if (out) *out = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 0; }
    // The 0 is no real count, and nothing is deleted here.
    STDMETHODIMP_(ULONG) Release() override { return 0; }

    STDMETHODIMP_(DWORD) GetNextLink(DWORD link) override { return links_->GetNextLink(link); }
    STDMETHODIMP SetLinkUpdateOptions(DWORD link, DWORD options) override {
        return links_->SetLinkUpdateOptions(link, options);
    }
    STDMETHODIMP GetLinkUpdateOptions(DWORD link, DWORD* options) override {
        return links_->GetLinkUpdateOptions(link, options);
    }
    STDMETHODIMP SetLinkSource(DWORD link, char* displayName, ULONG fileNameLength, ULONG* eaten,
                               BOOL validate) override;
    STDMETHODIMP GetLinkSource(DWORD link, char** displayName, ULONG* fileNameLength, char** fullType, char** shortType,
                               BOOL* available, BOOL* selected) override;
    STDMETHODIMP OpenLinkSource(DWORD link) override { return links_->OpenLinkSource(link); }
    STDMETHODIMP UpdateLink(DWORD link, BOOL showErrors, BOOL reserved) override {
        return links_->UpdateLink(link, showErrors, reserved);
    }
    STDMETHODIMP CancelLink(DWORD link) override { return links_->CancelLink(link); }

private:
    IOleUILinkContainerW* links_;
    // Applies to names in both directions and to the counting of their bytes.
    UINT codePage_;
};

}  // namespace lumora
