// SPDX-License-Identifier: MIT
// The entry's name and the live regions, given to screen readers through IAccPropServices.
#include "accessible_annotations.h"

#include "toolkit_text.h"

#include <oleacc.h>

#include <string>

namespace addcalc::runtime {

namespace {

// Not in mingw-w64's uuid library; the values are the Windows SDK's.
constexpr CLSID accPropServicesClass
    = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr MSAAPROPID liveSettingProperty
    = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
// UI Automation's LiveSetting: a polite region is read once the reader has finished speaking.
constexpr LONG politeLiveSetting = 1;

template <typename Function> Function *procedure(HMODULE module, const char *name)
{
    // Through a function type without parameters, which any other may be cast to without warning.
    return reinterpret_cast<Function *>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

} // namespace

AccessibleAnnotations::AccessibleAnnotations(HWND entry, std::string_view entryName, HWND total,
                                             HWND entryNews) :
    entry(entry), total(total), entryNews(entryNews)
{
    ole32 = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!ole32)
        return;
    const auto initialize = procedure<decltype(CoInitializeEx)>(ole32, "CoInitializeEx");
    const auto createInstance = procedure<decltype(CoCreateInstance)>(ole32, "CoCreateInstance");
    if (!initialize || !createInstance)
        return;
    comStarted = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    if (!comStarted
        || FAILED(createInstance(accPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices, reinterpret_cast<void **>(&services)))) {
        services = nullptr;
        return;
    }
    std::wstring name = wideText(entryName);
    services->SetHwndPropStr(entry, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME, name.data());
    VARIANT polite = {};
    polite.vt = VT_I4;
    polite.lVal = politeLiveSetting;
    for (const HWND region : {total, entryNews})
        services->SetHwndProp(region, OBJID_CLIENT, CHILDID_SELF, liveSettingProperty, polite);
}

AccessibleAnnotations::~AccessibleAnnotations()
{
    if (services) {
        services->ClearHwndProps(entry, OBJID_CLIENT, CHILDID_SELF, &PROPID_ACC_NAME, 1);
        for (const HWND region : {total, entryNews})
            services->ClearHwndProps(region, OBJID_CLIENT, CHILDID_SELF, &liveSettingProperty, 1);
        services->Release();
    }
    if (comStarted)
        procedure<decltype(CoUninitialize)>(ole32, "CoUninitialize")();
    if (ole32)
        FreeLibrary(ole32);
}

} // namespace addcalc::runtime
