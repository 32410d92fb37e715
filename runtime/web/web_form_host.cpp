// SPDX-License-Identifier: MIT
#include "web_form_host.h"

namespace addcalc::runtime {

// Members are built in the order they are declared: words, then forms, which is handed words, then
// host, which is handed forms and this.
WebFormHost::WebFormHost(const Project &project) :
    forms(project.startupForm, words), host(project, forms, *this)
{
}

void WebFormHost::showReport(const char *words, const char *explanation)
{
    forms.showReport(words, explanation);
}

void WebFormHost::end()
{
    forms.unload();
}

} // namespace addcalc::runtime
