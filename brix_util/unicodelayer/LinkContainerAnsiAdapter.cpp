/*
 * Carries link names and types between an ANSI dialog and a wide container. Setting a source
 * widens the name before the call; getting one collects the container's texts in TextResult
 * objects and narrows them afterwards. Lengths within a name count bytes on one side and wide
 * units on the other, so they are found anew by converting the part of the name that they cover.
 * Both methods run inside Guarded, which turns a bad_alloc into E_OUTOFMEMORY.
 */
#include "brix_util/unicodelayer/LinkContainerAnsiAdapter.h"

#include "brix_util/TaskMemory.h"
#include "brix_util/tq_error.h"

namespace lumora {
namespace {

/// How many bytes the first characters of a text take.
ULONG AnsiLength(std::wstring_view text, ULONG characters, UINT codePage) {
    // Two characters of two bytes each give 4, for example. A count beyond the text stops at its
    // end.
    return ULONG(ToAnsi(text.substr(0, characters), codePage).size());
}

/// A text that the container hands out in task memory, on its way to an out argument that may be null.
class TextResult {
public:
    // Clears the caller's pointer at once, so that a call which fails later leaves no stale one
    // behind.
    explicit TextResult(char** out) noexcept : out_(out) {
        if (out_) *out_ = nullptr;
    }
    TextResult(const TextResult&) = delete;
    TextResult& operator=(const TextResult&) = delete;
    // Frees the container's text on every path, also a name that was fetched just for its length.
    ~TextResult() { TaskMemoryDeleter()(wide_); }

    wchar_t** Put() noexcept { return &wide_; }
    wchar_t** PutIfWanted() noexcept { return out_ ? &wide_ : nullptr; }
    std::wstring_view Wide() const noexcept { return ViewOf(wide_); }

    void Convert(UINT codePage) {
        if (out_ && wide_) ansi_ = CopyToTaskMemory<char>(ToAnsi(wide_, codePage));
    }
    // Ownership of the narrow copy passes to the caller here; a copy that is not handed out is
    // freed with this object.
    void HandOut() noexcept {
        if (out_) *out_ = ansi_.release();
    }

private:
    char** out_;
    wchar_t* wide_ = nullptr;
    TaskMemory<char> ansi_;
};

}  // namespace

STDMETHODIMP LinkContainerAnsiAdapter::SetLinkSource(DWORD link, char* displayName, ULONG fileNameLength, ULONG* eaten,
                                                     BOOL validate) {
    const auto forward = [&] {
        const std::string_view name = displayName ? displayName : "";
        std::wstring wideName = ToWide(name, codePage_);
        // The length of the file part alone: in a double-byte code page, 4 bytes may become 2
        // units.
        const auto wideLength = ULONG(ToWide(name.substr(0, fileNameLength), codePage_).size());
        const HRESULT result =
            links_->SetLinkSource(link, displayName ? wideName.data() : nullptr, wideLength, eaten, validate);
        if (SUCCEEDED(result) && eaten) *eaten = AnsiLength(wideName, *eaten, codePage_);
        return result;
    };
    return Guarded(forward, E_OUTOFMEMORY);
}

STDMETHODIMP LinkContainerAnsiAdapter::GetLinkSource(DWORD link, char** displayName, ULONG* fileNameLength,
                                                     char** fullType, char** shortType, BOOL* available,
                                                     BOOL* selected) {
    const auto forward = [&] {
        TextResult name(displayName), full(fullType), brief(shortType);
        // The length cannot be converted without the name.
        const HRESULT result =
            links_->GetLinkSource(link, fileNameLength ? name.Put() : name.PutIfWanted(), fileNameLength,
                                  full.PutIfWanted(), brief.PutIfWanted(), available, selected);
        if (FAILED(result)) return result;
        if (fileNameLength) *fileNameLength = AnsiLength(name.Wide(), *fileNameLength, codePage_);
        for (TextResult* text : {&name, &full, &brief}) text->Convert(codePage_);
        // A loop of its own, because Convert may run out of memory and HandOut cannot fail: the
        // caller gets all the texts it asked for or none.
        for (TextResult* text : {&name, &full, &brief}) text->HandOut();
        return result;
    };
    return Guarded(forward, E_OUTOFMEMORY);
}

}  // namespace lumora
