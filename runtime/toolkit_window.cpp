// SPDX-License-Identifier: MIT
// The texts a key writes, fitted and placed the same way on every toolkit's window.
#include "toolkit_window.h"

namespace addcalc::runtime {

void ToolkitWindow::setEntryText(std::string_view text)
{
    // Both controls are placed anew before the entry's new text is written, the total for the
    // caption it already shows.
    fitTexts(text, this->text(TextControl::Total));
    writeText(TextControl::Entry, text);
    // entryKeyedBy reads this flag, and clears it before each key's procedure runs.
    entryWritten = true;
}

void ToolkitWindow::setTotalCaption(std::string_view text)
{
    fitTexts(this->text(TextControl::Entry), text);
    writeText(TextControl::Total, text);
    totalWritten = true;
}

void ToolkitWindow::placeAt(int dpiX, int dpiY)
{
    // Where the design has several text boxes or labels, the last of each kind gives the place.
    for (const ControlDesign &control : design().controls) {
        if (control.kind == ControlKind::TextBox)
            entryDesigned = placeOf(control, dpiX, dpiY);
        if (control.kind == ControlKind::Label)
            totalDesigned = placeOf(control, dpiX, dpiY);
    }
    clientWidthDesigned = clientPlaceOf(design(), dpiX, dpiY).width;
}

void ToolkitWindow::fitTexts(std::string_view entry, std::string_view total)
{
    // widthToShow measures in the toolkit's own font, and placeForText starts from the designed
    // place.
    const Place entryPlace = placeForText(entryDesigned, widthToShow(TextControl::Entry, entry));
    const Place totalPlace = placeForText(totalDesigned, widthToShow(TextControl::Total, total));
    placeTexts(entryPlace, totalPlace,
               clientWidthAround(clientWidthDesigned, {entryPlace, totalPlace}));
}

} // namespace addcalc::runtime
