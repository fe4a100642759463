#include "idl/Persistence.h"
#include "tests/page/Samples.h"
#include "tests/support/Nesting.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

using Heading = ComPtr<ITKVOlapSectHeadObjectInstance>;

/// Headings inside each other. Each counts twice, with its collection.
Heading ChainOf(int headings) {
    ComPtr<IClassFactory> factory;
    CheckHResult(LumoraServer().GetClassObject(CLSID_OlapSectHeadObjectInstance, IID_IClassFactory, factory.PutVoid()));
    Heading inner;
    for (int i = 0; i < headings; ++i) {
        Heading outer;
        CheckHResult(factory->CreateInstance(nullptr, IID_ITKVOlapSectHeadObjectInstance, outer.PutVoid()));
        CheckHResult(GET(outer, InSectHeadObjectInstances)->Add(inner.Get()));
        inner = outer;
    }
    return inner;
}

}  // namespace

TEST_CASE("512 nested objects can be cloned, compared, saved and loaded, and no more") {
    OnOneMegabyteStack([] {
        const Heading deepest = ChainOf(256);
        CHECK(Equal(CloneOf(deepest), deepest));
        const Element saved = SaveToElement(deepest.Get());
        const Heading loaded = ChainOf(1);
        CHECK_OK(LoadFromElement(loaded.Get(), saved));
        CHECK(Equal(loaded, deepest));

        const auto oneMore = Create<ITKVReportObjectInstances>(CLSID_ReportObjectInstances);
        CHECK_OK(oneMore->Add(deepest.Get()));
        ComPtr<ITKVReportObjectInstances> clone;
        CheckTooDeep(oneMore->Clone(VARIANT_TRUE, clone.Put()));

        const auto item = Query<IXMLDOMElement>(
            CALL(ParseElement(L"<C><ReportObjectInstance xsi:type='KorvelReports12.OlapSectHeadObjectInstance'/></C>"),
                 get_firstChild));
        CHECK_OK(item->appendChild(Child(saved, L"InSectHeadObjectInstances").Get(), nullptr));
        CheckTooDeep(LoadFromElement(oneMore.Get(), Query<IXMLDOMElement>(GET(item, parentNode))));
    });
}

TEST_CASE("objects that hold each other fail to clone, compare and save") {
    OnOneMegabyteStack([] {
        const Heading rings[] = {ChainOf(1), ChainOf(1)};
        for (const Heading& ring : rings) CHECK_OK(GET(ring, InSectHeadObjectInstances)->Add(ring.Get()));

        ComPtr<ITKVReportObjectInstance> clone;
        CheckTooDeep(rings[0]->Clone(VARIANT_TRUE, clone.Put()));
        // The collection compares its items as report objects, and a section head vouches for the error
        // information of its own interface only, so the compare's reason stays behind.
        VARIANT_BOOL equal;
        CHECK_HR(rings[0]->Equals(rings[1].Get(), &equal), E_FAIL);
        CheckTooDeep(Query<IXmlPersistable>(rings[0])->Save(NewElement().Get(), 1, nullptr));

        for (const Heading& ring : rings) CHECK_OK(ring->put_InSectHeadObjectInstances(nullptr));
        CHECK(Equal(rings[0], rings[1]));
    });
}

TEST_CASE("a page that is its own subreport fails to clone and save") {
    OnOneMegabyteStack([] {
        const auto subreport = Create<ITKVSubreportObjectInstance>(CLSID_SubreportObjectInstance);
        const Page page = PageWith({subreport});
        CHECK_OK(subreport->put_SubreportPageObject(page.Get()));

        Page clone;
        CheckTooDeep(page->Clone(VARIANT_TRUE, clone.Put()));
        CheckTooDeep(Query<IXmlPersistable>(page)->Save(NewElement().Get(), 1, nullptr));
        CHECK_OK(subreport->put_SubreportPageObject(nullptr));
    });
}

TEST_CASE("a chain of any length can be released") {
    OnOneMegabyteStack([] { ChainOf(30'000); });
    CHECK_OK(LumoraServer().CanUnloadNow());
}

}  // namespace lumora::test
