// A control of the form made at its place: its designer name and rectangle, and its caption, from
// the controls' table through the one map of designer names.
#pragma once
#include <QString>

#include "window/form1layout.h"

namespace form1 {

// The control under its designer name, at its place.
template <typename Widget> Widget* Place(Widget* widget, Control control) {
    widget->setObjectName(QString::fromLatin1(NameOf(control)));
    widget->setGeometry(RectOf(control));
    return widget;
}

// The caption as the table writes it, in UTF-8 ("−" on the RPM field's button).
inline QString CaptionOf(Control control) {
    return QString::fromUtf8(PlaceOf(control).caption);
}

}  // namespace form1
