#pragma once

#include <functional>
#include <vector>

#include "lumora/EPFObjectModel/formats/FieldFormatFactoryCache.h"
#include "lumora/EPFObjectModel/stream/RecordPlace.h"
#include "lumora/core/EPFArena.h"

namespace lumora {

struct EPFRecords;

/// What the records need to become objects. All objects are made through it, so that it can bound their number: the
/// pages of subreports and the paragraphs of definitions are built anew for each use, and a few bytes can multiply
/// them.
class BuildContext {
public:
    /// Builds the borders and font colours, which the objects share.
    BuildContext(const EPFRecords& records, SharedArena arena, size_t dataSize);

    /// Makes an object that points at nothing in the arena.
    template <class T>
    Ref<T> Make() {
        CountObjects(1);
        return lumora::Make<T>();
    }

    /// Makes an object that keeps the arena alive.
    template <class T>
    Ref<T> MakeBorrower() {
        CountObjects(1);
        return lumora::MakeBorrower<T>(arena_);
    }

    /// Makes a collection of what `build`, a member of the records, gives for each of them.
    template <class Collection, class Records, class Build, class... Arguments>
    Ref<Collection> Collect(const Records& records, Build build, const Arguments&... arguments) {
        Ref<Collection> collection = Make<Collection>();
        CheckHResult(collection->EnsureCapacity(LONG(records.size())));
        for (const auto& record : records) {
            CheckHResult(collection->Add(std::invoke(build, record, *this, arguments...).Get()));
        }
        return collection;
    }

    /// Makes an object of the suite. The name goes into the error when its class cannot be had.
    template <class Interface>
    ComPtr<Interface> Activate(REFCLSID clsid, const wchar_t* name) {
        ComPtr<Interface> object;
        Activate(clsid, name, __uuidof(Interface), object.PutVoid());
        return object;
    }

    ComPtr<ITKVFieldFormat> NewFieldFormat();

    /// A string for the suite's objects, which cannot borrow. A long one counts as the objects that it outweighs.
    Bstr CopyText(const wchar_t* text);

    // Null when there is no such record.
    ITKVRuntimeBorder* Border(size_t adornment) const noexcept;
    ITKVRuntimeFontColor* FontColor(size_t index) const noexcept;

    /// Builds one of the subreports' pages, counted from 0, for the record that names it.
    ComPtr<ITKVPageObjectInstance> BuildSubreportPage(WORD number, RecordPlace namedBy);

private:
    void CountObjects(size_t count);
    void Activate(REFCLSID clsid, const wchar_t* name, REFIID iid, void** out);

    const EPFRecords& records_;
    const SharedArena arena_;
    size_t objectsLeft_;
    FieldFormatFactoryCache fieldFormats_;
    std::vector<ComPtr<ITKVRuntimeBorder>> borders_;
    std::vector<ComPtr<ITKVRuntimeFontColor>> fontColors_;
    /// The subreports' pages that are being built, from the outside in.
    std::vector<WORD> openPages_;
};

}  // namespace lumora
