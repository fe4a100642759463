// Measures what Lumora costs a host in time and memory. Each time is set beside a floor, measured in the same run,
// that no implementation could go below; the best of a few rounds counts, since other work on the machine only ever
// adds to a time.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "bench/Census.h"
#include "bench/DomScript.h"
#include "bench/Host.h"
#include "bench/ReadLog.h"
#include "bench/Stopwatch.h"
#include "bench/Table.h"
#include "bench/Workloads.h"
#include "idl/LumoraLib.h"
#include "idl/SuiteLib.h"

namespace lumora::bench {
namespace {

constexpr double kKilobyte = 1024;

/// What differs between a page and a group tree.
template <class Dual>
struct Model;

// The primary template has no definition, so a `Run` over a type without a specialization such as
// this one does not compile.
template <>
struct Model<ITKVPageObjectInstance> {
    using Factory = ITKVEPFFactory;
    static const CLSID& FactoryClass() { return CLSID_EPFFactory; }
    static const CLSID& Class() { return CLSID_PageObjectInstance; }
    static HRESULT Read(Factory& factory, const Variant& data, ITKVPageObjectInstance** out) {
        return factory.GetPageObject(data, out);
    }
};

template <>
struct Model<ITKVGroupTree> {
    using Factory = ITKVETFFactory;
    static const CLSID& FactoryClass() { return CLSID_ETFFactory; }
    static const CLSID& Class() { return CLSID_GroupTree; }
    static HRESULT Read(Factory& factory, const Variant& data, ITKVGroupTree** out) {
        return factory.GetGroupTree(data, out);
    }
};

// The class IDs only give `LiveObjects` a class object in each DLL to count through, and both DLLs
// must be loaded by then. Held class objects are in the sum, so it is the difference between two
// calls that tells what was made in between.
LONG LiveObjectsOfBothDlls() {
    return LiveObjects(L"Lumora.dll", CLSID_EPFFactory) + LiveObjects(L"LumoraSuite.dll", CLSID_ByteArray);
}

// Indexes run from zero, and the count is read once, so `visit` must not add or remove items. Each
// item is let go before the next is fetched.
template <class Item, class Collection, class Visit>
void ForEachItem(Collection& collection, Visit visit) {
    LONG count = 0;
    CheckHResult(collection.get_Count(&count));
    for (LONG index = 0; index < count; ++index) {
        ComPtr<Item> item;
        CheckHResult(collection.get_Item(index, item.Put()));
        visit(*item);
    }
}

/// Has every report object of the page build its text.
void ReadObjectTexts(ITKVPageObjectInstance& page) {
    ComPtr<ITKVSectionInstances> sections;
    CheckHResult(page.get_SectionInstances(sections.Put()));
    ForEachItem<ITKVSectionInstance>(*sections, [](ITKVSectionInstance& section) {
        ComPtr<ITKVReportObjectInstances> objects;
        CheckHResult(section.get_ReportObjectInstances(objects.Put()));
        ForEachItem<ITKVReportObjectInstance>(*objects, [](ITKVReportObjectInstance& object) {
            Bstr text;
            CheckHResult(object.GetObjectText(text.Put()));
        });
    });
}

// Lets `MeasureMemory` make the same call for either model; for a group tree it builds nothing.
void ReadObjectTexts(ITKVGroupTree&) {}

/// One workload through every operation.
template <class Dual>
class Run {
    using Factory = typename Model<Dual>::Factory;

public:
    // Keeps references to the workload and the table, so both must outlive the run. The factory,
    // the class object and the context are made here once, which keeps their activation out of the
    // timed reads and loads.
    Run(const Workload& workload, Table& table)
        : workload_(workload),
          table_(table),
          factory_(NewFactory()),
          emptyObjects_(ClassObject(Model<Dual>::Class())),
          context_(test::MakeTestObject<CreatorContext>()) {}

    void Measure(int rounds) {
        std::fprintf(stderr, "%s: preparing\n", workload_.name.c_str());
        // This comes first because it activates classes from both DLLs: `RequireBesideProgram`
        // raises for a DLL that is not loaded yet.
        PrepareRead();
        RequireBesideProgram(L"Lumora.dll");
        RequireBesideProgram(L"LumoraSuite.dll");
        PrepareSaveAndLoad();

        Stopwatch readFloor, read, saveFloor, save, loadFloor, load, tenth, whole;
        // Each round times every operation once, so a slow spell on the machine falls on one
        // sample of several operations rather than on all samples of one.
        for (int round = 1; round <= rounds; ++round) {
            std::fprintf(stderr, "%s: round %d of %d\n", workload_.name.c_str(), round, rounds);
            readFloor.Time([&] { ReadFloor(); });
            // The object that `Read` returns is dropped inside the lambda, so its release is part
            // of the time.
            read.Time([&] { Read(workload_.data); });
            TimeSaves(saveFloor, save);
            loadFloor.Time([&] { ReadNamesAndTexts(*loadable_); });
            TimeLoad(load);
            tenth.Time([&] { Everything(workload_.tenth); });
            whole.Time([&] { Everything(workload_.data); });
        }

        const std::string& name = workload_.name;
        table_.AddTime("read and release", name, readFloor.Best(), read.Best(), 3);
        table_.AddTime("save", name, saveFloor.Best(), save.Best(), 1.5);
        table_.AddTime("load", name, loadFloor.Best(), load.Best(), 3);
        // The floor here is the same work on `tenth`, which shows how the cost grows: work in
        // proportion to size puts the whole near ten times the floor, while quadratic work would
        // put it near a hundred.
        table_.AddTime("read, clone, compare, save, load", name + " (floor: a tenth)", tenth.Best(), whole.Best(), 15);
        // This must stay last, because it lets go of `model_`, which the saves in the rounds need.
        MeasureMemory();
    }

private:
    static ComPtr<Factory> NewFactory() { return Create<Factory>(Model<Dual>::FactoryClass()); }

    ComPtr<Dual> Read(const Variant& data) {
        ComPtr<Dual> object;
        CheckHResult(Model<Dual>::Read(*factory_, data, object.Put()));
        return object;
    }

    void PrepareRead() {
        // The factory is made inside the recording, because a reader is noted only if it is
        // activated while the recorder is registered. `factory_` dates from before that.
        readLog_ = ReadLog::Of([&] {
            ComPtr<Dual> object;
            CheckHResult(Model<Dual>::Read(*NewFactory(), workload_.data, object.Put()));
        });
        byteArrays_ = ClassObject(CLSID_ByteArray);
        reader_ = Create<ITSLVReader>(CLSID_TSLVReader);

        // This factory exists before the first count, so it is not in the difference, and `object`
        // is held until after the second. With 40 alive before and 1,040 after, `ReadFloor` gets
        // 1,000 blocks to allocate.
        const auto factory = NewFactory();
        const LONG before = LiveObjectsOfBothDlls();
        ComPtr<Dual> object;
        CheckHResult(Model<Dual>::Read(*factory, workload_.data, object.Put()));
        objectBlocks_.resize(LiveObjectsOfBothDlls() - before);
    }

    /// The reads that the factory makes, and an allocation for each object that it makes.
    void ReadFloor() {
        const auto bytes = CreateFrom<ITKVByteArray>(*byteArrays_);
        CheckHResult(bytes->SetArray(workload_.data.parray, VARIANT_FALSE));
        readLog_.Replay(*reader_, *Query<IStream>(bytes));
        // All blocks are allocated before the first is freed, so that as many are alive at once as
        // after a real read. Freeing each one at once would let the heap hand out the same block
        // again and again.
        for (void*& block : objectBlocks_) block = std::malloc(256);
        for (void* block : objectBlocks_) std::free(block);
    }

    // One save feeds both directions: the script for the floor of saves is noted from it, and its
    // text is parsed again for the loads. `model_` stays as the object that every timed save
    // writes.
    void PrepareSaveAndLoad() {
        model_ = Read(workload_.data);
        const auto saved = NewRoot();
        CheckHResult(Query<IXmlPersistable>(model_)->Save(saved.Get(), 1, nullptr));
        script_.emplace(*saved);
        loadable_ = Reparsed(*saved);

        // Checks a round trip before anything is timed. A difference is only reported, and the
        // measurement goes on, whereas a differing clone in `Everything` raises.
        const auto loaded = Load(*loadable_);
        VARIANT_BOOL equal = VARIANT_FALSE;
        CheckHResult(model_->Equals(Query<Dual>(loaded).Get(), &equal));
        if (!equal) std::fprintf(stderr, "%s: what is loaded differs from what was saved\n", workload_.name.c_str());
    }

    /// The documents are made and let go outside the time, each before the other is made, so that both find the
    /// heap alike.
    void TimeSaves(Stopwatch& floor, Stopwatch& figure) {
        TimeSave(floor, [&](IXMLDOMElement& root) { script_->MakeIn(root); });
        // Queried outside the time, so that the figure covers the `Save` call alone.
        const auto persistable = Query<IXmlPersistable>(model_);
        TimeSave(figure, [&](IXMLDOMElement& root) { CheckHResult(persistable->Save(&root, 1, nullptr)); });
    }

    template <class Save>
    static void TimeSave(Stopwatch& stopwatch, Save save) {
        const auto root = NewRoot();
        stopwatch.Time([&] { save(*root); });
    }

    // Each round loads into a new object, so no load meets what an earlier one left behind. Making
    // that object and letting it go lie outside the time.
    void TimeLoad(Stopwatch& figure) {
        const auto empty = CreateFrom<IXmlPersistable>(*emptyObjects_);
        figure.Time([&] { CheckHResult(empty->Load(loadable_.Get(), context_.Get())); });
    }

    ComPtr<IXmlPersistable> Load(IXMLDOMElement& root) {
        const auto empty = CreateFrom<IXmlPersistable>(*emptyObjects_);
        CheckHResult(empty->Load(&root, context_.Get()));
        return empty;
    }

    // The clone is saved, not the original, so the later steps work on what the earlier ones made.
    // Unlike in the separate figures for save and load, the new root and the release of every
    // object are inside the time here.
    void Everything(const Variant& data) {
        const ComPtr<Dual> original = Read(data);
        ComPtr<Dual> clone;
        CheckHResult(original->Clone(VARIANT_TRUE, clone.Put()));
        VARIANT_BOOL equal = VARIANT_FALSE;
        CheckHResult(original->Equals(clone.Get(), &equal));
        if (!equal) RaiseError(E_FAIL, L"A deep clone differs from its original");
        const auto root = NewRoot();
        CheckHResult(Query<IXmlPersistable>(clone)->Save(root.Get(), 1, nullptr));
        Load(*root);
    }

    /// What the object holds once its factory has gone, after each report object has built its text.
    void MeasureMemory() {
        model_ = nullptr;
        const size_t before = HeapBytesInUse();
        ComPtr<Dual> object;
        // The temporary factory goes at the end of this statement, before the heap is counted
        // again.
        CheckHResult(Model<Dual>::Read(*NewFactory(), workload_.data, object.Put()));
        // 4,096,000 bytes more for 2,000 items come to 2,048 an item, which is just `2 *
        // kKilobyte`.
        const double held = double(HeapBytesInUse() - before) / workload_.items;
        // The second figure is taken from the same `before`, so it includes what was held already
        // and not only the texts.
        ReadObjectTexts(*object);
        const double withTexts = double(HeapBytesInUse() - before) / workload_.items;

        // The item's name decides which of the two figures goes into the table. A name that
        // matches neither text falls to the last branch, which passes `std::nullopt` where the
        // others pass a number.
        const std::string& item = workload_.item;
        if (item == "field") {
            table_.AddMemory("memory held", workload_.name, held, item, 2 * kKilobyte);
        } else if (item == "text object") {
            table_.AddMemory("memory held, texts built", workload_.name, withTexts, item, 6 * kKilobyte);
        } else {
            table_.AddMemory("memory held", workload_.name, held, item, std::nullopt);
        }
    }

    const Workload& workload_;
    Table& table_;
    const ComPtr<Factory> factory_;
    const ComPtr<IClassFactory> emptyObjects_;
    const ComPtr<IXmlPersistContext> context_;

    // `PrepareRead` fills these four, and `ReadFloor` needs them all. The pointers in
    // `objectBlocks_` are valid only within one call of `ReadFloor`; between calls just the number
    // of slots matters.
    ReadLog readLog_;
    ComPtr<IClassFactory> byteArrays_;
    ComPtr<ITSLVReader> reader_;
    std::vector<void*> objectBlocks_;

    ComPtr<Dual> model_;
    // Optional because a script can be made only from an element that has been saved into, which
    // does not exist when the run is constructed.
    std::optional<DomScript> script_;
    ComPtr<IXMLDOMElement> loadable_;
};

// The workload lives just as long as this call, so the data of one is freed before the next is
// made. The temporary `Run` that refers to it ends sooner.
void Measure(Workload (*make)(), int rounds, Table& table) {
    const Workload workload = make();
    if (workload.isGroupTree) {
        Run<ITKVGroupTree>(workload, table).Measure(rounds);
    } else {
        Run<ITKVPageObjectInstance>(workload, table).Measure(rounds);
    }
}

}  // namespace
}  // namespace lumora::bench

int main(int argc, char** argv) {
    using namespace lumora::bench;
    // Without an argument there are 3 rounds. "5" gives 5, while "0" or a word, which `atoi` turns
    // into 0, gives 1, so each stopwatch gets at least one sample.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int status = EXIT_SUCCESS;
    // Every `Run` ends inside this block, also when an error unwinds it, so its COM pointers are
    // released before `CoUninitialize`. The table is printed only after all workloads are through;
    // a COM error leaves just the message and a failing exit status.
    try {
        Table table;
        for (const auto make : {ManyFields, ManyTexts, LargeCrossTab, LargeGroupTree}) Measure(make, rounds, table);
        table.Print();
    } catch (const _com_error& error) {
        std::fprintf(stderr, "Error 0x%08lX: %ls\n", error.Error(), static_cast<const wchar_t*>(error.Description()));
        status = EXIT_FAILURE;
    }
    CoUninitialize();
    return status;
}
