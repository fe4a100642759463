#pragma once

#include <objidl.h>

#include "lumora/core/EPFArena.h"

namespace lumora {

/// The stream into which the record reader writes one text: it copies the text into an arena and stores the address.
/// It lives on the stack for that one call, and counts no references.
class EPFArenaSink final : public ISequentialStream {
public:
    EPFArenaSink(EPFArena& arena, const wchar_t*& destination) noexcept : arena_(arena), destination_(destination) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** out) final;
    STDMETHODIMP_(ULONG) AddRef() final { return 0; }
    STDMETHODIMP_(ULONG) Release() final { return 0; }

    STDMETHODIMP Read(void*, ULONG, ULONG* read) final;
    /// The bytes are the whole text with its terminator.
    STDMETHODIMP Write(const void* bytes, ULONG count, ULONG* written) final;

private:
    EPFArena& arena_;
    const wchar_t*& destination_;
};

}  // namespace lumora
