// Mutated EPF, ETF and XML, read or loaded as a host would. Each input follows from the seed and its number alone,
// so that `./dev fuzz 1 SEED NUMBER` makes any one of them again.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <fstream>

#include "tests/fuzz/Exercise.h"
#include "tests/fuzz/RecordMutation.h"
#include "tests/fuzz/XmlMutation.h"
#include "tests/reliability/Samples.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/ClassTable.h"
#include "tests/support/Thread.h"
#include "tests/support/Xml.h"

namespace lumora::test::fuzz {
namespace {

/// What CI runs: a short, fixed series.
constexpr size_t kSeriesLength = 150;
/// How often a long run tells how far it has come.
constexpr size_t kReportEvery = 1000;
/// Far beyond what the largest input needs on the checking heap.
constexpr DWORD kHangSeconds = 120;

struct Options {
    uint64_t seed = 1;
    size_t count = kSeriesLength;
    size_t first = 0;
};

/// `--fuzz-count=N`, `--fuzz-seed=S` and `--fuzz-first=F`, beside doctest's own options.
Options ReadOptions() {
    Options options;
    for (int index = 1; index < __argc; ++index) {
        const std::string_view argument = __argv[index];
        const auto value = [&](std::string_view name) -> std::optional<uint64_t> {
            if (!argument.starts_with(name)) return std::nullopt;
            return std::strtoull(argument.data() + name.size(), nullptr, 10);
        };
        if (const auto count = value("--fuzz-count=")) options.count = *count;
        if (const auto seed = value("--fuzz-seed=")) options.seed = *seed;
        if (const auto first = value("--fuzz-first=")) options.first = *first;
    }
    return options;
}

enum class Road { kPage, kTree, kXml };

struct Sample {
    Road road;
    /// The data of a page or a tree.
    Bytes data;
    /// The saved object, and its class.
    std::wstring xml;
    CLSID clsid;
    std::wstring className = {};
};

Bytes BytesOf(const RecordWriter& writer) {
    return Bytes(writer.Bytes().begin(), writer.Bytes().end());
}

struct Corpus {
    std::vector<Sample> pages, trees, xml;
    std::vector<std::wstring> classNames;

    const Sample& Pick(Random& random) const {
        const size_t road = random.Below(20);
        return random.Pick(road < 9 ? pages : road < 13 ? trees : xml);
    }
};

void AddXml(Corpus& corpus, IUnknown* object, REFCLSID clsid, ITKVObjectCreator* creator) {
    const std::wstring className(ViewOf(LateBound(object).Get(L"ClassName").bstrVal));
    corpus.xml.push_back(
        {Road::kXml, {}, XmlOf(SaveToElement(object, NewContext(0, creator).Get())), clsid, className});
    corpus.classNames.push_back(className);
}

/// Between them the samples use every record tag and every class that is read or loaded.
Corpus MakeCorpus(ITKVObjectCreator* creator) {
    Corpus corpus;
    epf::Records shortest = epf::SamplePage();
    for (epf::Record& record : shortest) record = record.Shortest();
    for (const epf::Records& page : {epf::SamplePage(), shortest}) {
        corpus.pages.push_back({Road::kPage, BytesOf(epf::Encode(page)), {}, CLSID_PageObjectInstance});
    }
    corpus.trees.push_back({Road::kTree, BytesOf(SampleTree().Add(EtfWriter::kEnd)), {}, CLSID_GroupTree});

    AddXml(corpus, ReadPage(*NewPageFactory(), SamplePageData()).Get(), CLSID_PageObjectInstance, creator);
    AddXml(corpus, ReadTree(*NewTreeFactory(), SampleTreeData()).Get(), CLSID_GroupTree, creator);
    for (const ClassRow& row : ClassTable()) {
        if (row.Answers(IID_IXmlPersistable)) AddXml(corpus, row.CreateSample().Object(), row.clsid, creator);
    }
    return corpus;
}

struct Tally {
    size_t run = 0, accepted = 0, malformed = 0, faults = 0;
    std::map<std::wstring, size_t> refusals;
    Failures failures;
};

/// One input as it goes to the server: bytes of a page or a tree, or XML text.
struct Input {
    const Sample& sample;
    Bytes data;
    std::wstring xml;
};

Input MakeInput(const Corpus& corpus, Random& random) {
    const Sample& sample = corpus.Pick(random);
    if (sample.road == Road::kXml) return {sample, {}, MutatedXml(sample.xml, random, corpus.classNames)};
    return {sample, Mutated(sample.data, random), {}};
}

Variant AsData(const Bytes& bytes) {
    return RecordWriter().Raw(bytes.data(), bytes.size()).AsVariant();
}

/// The refusals of pages and trees that stand for no one record: data without a page record, and the bound on the
/// objects of a whole read.
constexpr std::wstring_view kRefusalsOfNoRecord[] = {
    L"Build Page Object failed - page is empty",
    L"The data asks for too many objects for its size",
};

/// As a refused record is named: "... - record 7 (tag 48) reason", or "... - record 7 reason" without its tag.
bool NamesRecord(std::wstring_view description) {
    constexpr std::wstring_view kRecord = L" - record ";
    const size_t at = description.find(kRecord);
    if (at == description.npos) return false;
    const std::wstring_view rest = description.substr(at + kRecord.size());
    return !rest.empty() && std::iswdigit(rest.front());
}

/// A refusal must come as a failed HRESULT with error information and no object. A page or a tree names the
/// refused record.
template <class Object>
bool Accepted(HRESULT result, const ComPtr<Object>& object, Tally& tally) {
    if (SUCCEEDED(result)) {
        if (!object) RaiseError(E_FAIL, L"A read succeeded without an object");
        ++tally.accepted;
        return true;
    }
    ++tally.refusals[Hex(result)];
    if (object) RaiseError(E_FAIL, L"A refused read handed out an object");
    // The XML readers pass on what the DOM and the conversions of OLE Automation report, which may be no more than an
    // HRESULT.
    if constexpr (std::is_same_v<Object, IUnknown>) return false;
    const std::wstring description = TakeErrorDescription();
    if (description.empty()) RaiseError(E_FAIL, L"A refused read set no error information");
    if (!NamesRecord(description) && !std::ranges::count(kRefusalsOfNoRecord, description)) {
        RaiseError(E_FAIL, (L"A refusal names no record: " + description).c_str());
    }
    return false;
}

void Run(const Input& input, ITKVObjectCreator* creator, Tally& tally) {
    ComPtr<IUnknown> root;
    const Sample& sample = input.sample;
    if (sample.road == Road::kPage) {
        PagePtr page;
        if (!Accepted(NewPageFactory()->GetPageObject(AsData(input.data), page.Put()), page, tally)) return;
        root = page;
    } else if (sample.road == Road::kTree) {
        Tree tree;
        if (!Accepted(NewTreeFactory()->GetGroupTree(AsData(input.data), tree.Put()), tree, tally)) return;
        root = tree;
    } else {
        Element element;
        if (FAILED(Raised([&] { element = ParseElement(input.xml); }))) {
            ++tally.malformed;
            return;
        }
        root = Create<IUnknown>(sample.clsid);
        const HRESULT loaded = LoadFromElement(root.Get(), element, NewContext(0, creator).Get());
        if (!Accepted(loaded, SUCCEEDED(loaded) ? root : nullptr, tally)) return;
    }
    Exercise(std::move(root), sample.clsid, creator, tally.failures);
}

std::wstring Keep(const Input& input, const Options& options, size_t number) {
    const wchar_t* extension = input.sample.road == Road::kPage   ? L".epf"
                               : input.sample.road == Road::kTree ? L".etf"
                                                                  : L".xml";
    const std::wstring path =
        BesideProgram(L"fuzz-" + std::to_wstring(options.seed) + L"-" + std::to_wstring(number) + extension);
    std::ofstream file(path.c_str(), std::ios::binary);
    if (input.sample.road == Road::kXml) {
        const std::string text = Narrow(input.xml);
        file.write(text.data(), std::streamsize(text.size()));
    } else {
        file.write(reinterpret_cast<const char*>(input.data.data()), std::streamsize(input.data.size()));
    }
    return path;
}

/// Tells which input crashed or hung the program, and ends it.
class Watchdog {
public:
    explicit Watchdog(const Options& options) : options_(options) {
        watching = this;
        previousFilter_ = SetUnhandledExceptionFilter(Crashed);
    }
    ~Watchdog() {
        finished_ = true;
        SetUnhandledExceptionFilter(previousFilter_);
        watching = nullptr;
    }

    void Begin(size_t number) {
        number_ = number;
        ++progress_;
    }

private:
    static std::string Place(DWORD64 address) {
        HMODULE module = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(address), &module);
        char name[MAX_PATH] = "?";
        GetModuleFileNameA(module, name, MAX_PATH);
        char place[MAX_PATH + 32];
        std::snprintf(place, sizeof place, " %s+0x%llX", std::strrchr(name, '\\') ? std::strrchr(name, '\\') + 1 : name,
                      static_cast<unsigned long long>(address - reinterpret_cast<DWORD64>(module)));
        return place;
    }

    /// The faulting place and, on x64, its callers, as modules and offsets.
    static std::string Stack(CONTEXT context) {
#ifndef __x86_64__
        return Place(context.Eip);
#else
        std::string stack;
        for (int frame = 0; frame < 24 && context.Rip; ++frame) {
            stack += Place(context.Rip);
            DWORD64 base = 0;
            RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &base, nullptr);
            if (!function) break;
            void* handlerData = nullptr;
            DWORD64 establisher = 0;
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &establisher,
                             nullptr);
        }
        return stack;
#endif
    }

    static LONG WINAPI Crashed(EXCEPTION_POINTERS* exception) {
        const std::string stack = Stack(*exception->ContextRecord);
        watching->Stop("crashes with exception 0x%08lX at%s", exception->ExceptionRecord->ExceptionCode, stack.c_str());
        return EXCEPTION_EXECUTE_HANDLER;
    }

    template <class... Values>
    void Stop(const char* what, Values... values) const {
        const auto seed = static_cast<unsigned long long>(options_.seed);
        std::printf("ERROR: fuzz input %zu of seed %llu ", size_t(number_), seed);
        std::printf(what, values...);
        std::printf("; replay it with ./dev fuzz 1 %llu %zu\n", seed, size_t(number_));
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 3);
    }

    void Watch() const {
        size_t seen = progress_, still = 0;
        while (!finished_) {
            Sleep(1000);
            still = seen == progress_ ? still + 1 : 0;
            seen = progress_;
            if (still >= kHangSeconds) Stop("hangs");
        }
    }

    static inline Watchdog* watching = nullptr;
    const Options& options_;
    LPTOP_LEVEL_EXCEPTION_FILTER previousFilter_;
    std::atomic<size_t> number_ = 0, progress_ = 0;
    std::atomic<bool> finished_ = false;
    Thread thread_{[this] { Watch(); }};
};

}  // namespace

TEST_CASE(
    "mutated pages, trees and XML are refused or read whole, and what is read can be walked, cloned, compared "
    "and saved, also after its root is gone") {
    const Options options = ReadOptions();
    auto creator = NewCreator();
    const Corpus corpus = MakeCorpus(creator.Get());
    Tally tally;

    // The samples themselves must pass, and leave what is kept on first use in place before the watch starts.
    for (const auto* samples : {&corpus.pages, &corpus.trees, &corpus.xml}) {
        for (const Sample& sample : *samples) {
            Run({sample, sample.data, sample.xml}, creator.Get(), tally);
            REQUIRE(tally.accepted == tally.run + 1);
            ++tally.run;
        }
    }
    tally = Tally();
    for (const std::wstring& name : corpus.classNames) {
        ComPtr<IUnknown> object;
        creator->CreateObject(Bstr(name).Get(), nullptr, IID_IUnknown, object.PutVoid());
    }

    const AllocationWatch watch;
    Watchdog watchdog(options);
    for (size_t number = options.first; number < options.first + options.count; ++number) {
        INFO("fuzz input ", number, " of seed ", options.seed, "; replay it with ./dev fuzz 1 ", options.seed, " ",
             number);
        watchdog.Begin(number);
        Random random(options.seed, number);
        const Input input = MakeInput(corpus, random);
        const size_t blocksBefore = watch.LiveBlocks();
        const HRESULT fault = Raised([&] { Run(input, creator.Get(), tally); });
        std::wstring what = FAILED(fault) ? TakeErrorDescription() : L"";
        SetErrorInfo(0, nullptr);
        if (watch.LiveBlocks() != blocksBefore) {
            if (!what.empty()) what += L", and ";
            what += L"leaks " + std::to_wstring(watch.LiveBlocks() - blocksBefore) + L" blocks";
        }
        if (++tally.run % kReportEvery == 0) {
            std::printf("fuzz: %zu of %zu inputs run, %zu faults\n", tally.run, options.count, tally.faults);
            std::fflush(stdout);
        }
        if (what.empty()) continue;
        ++tally.faults;
        if (!input.sample.className.empty()) what += L" - loaded into a " + input.sample.className;
        FAIL_CHECK(Narrow(what), " - the input is in ", Narrow(Keep(input, options, number)));
    }

    std::printf(
        "fuzz: %zu inputs from %zu of seed %llu: %zu accepted, %zu not well-formed, %zu faults; refused:", tally.run,
        options.first, static_cast<unsigned long long>(options.seed), tally.accepted, tally.malformed, tally.faults);
    for (const auto& [code, count] : tally.refusals) std::printf(" %s %zu", Narrow(code).c_str(), count);
    std::printf("\n");
    for (const auto& [failure, count] : tally.failures)
        std::printf("  failed: %s %zu\n", Narrow(failure).c_str(), count);
}

}  // namespace lumora::test::fuzz
