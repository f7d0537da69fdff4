/*
 * Builds the record of one interaction in the centre, with the texts put in event form, and
 * renders it as a log line.
 */
#include "helpcenter/BrennCenterEventArgs.h"

#include "engine/core/Format.h"
#include "helpcenter/StringExtension.h"

namespace BrennCenterTool {

BrennCenterEventArgs::BrennCenterEventArgs(const QString& element, BrennCenterEventType type)
    : Screen(StringExtension::ApplyEventFormatting("BRENN Center")),
      Element(StringExtension::ApplyEventFormatting(element)),
      Type(type)
{
    switch (type) {
    case BrennCenterEventType::BrennCenterClose:
    case BrennCenterEventType::ToggleOff:
        Value = CloseValue;
        break;
    case BrennCenterEventType::Search:
        // For a search, `element` is the text searched for: "refund" gives the element "search"
        // and the event form of "refund" as the value, replacing what the initialiser stored.
        Element = "search";
        Value = StringExtension::ApplyEventFormatting(element);
        break;
    case BrennCenterEventType::BrennCenterOpen:
    case BrennCenterEventType::ToggleOn:
    case BrennCenterEventType::Interaction:
        Value = OpenValue;
        break;
    }
}

QString BrennCenterEventArgs::ToString() const
{
    return Format("Screen: {0} - Element: {1} - Value: {2} - Type: {3}", Screen, Element, Value, Type);
}

} // namespace BrennCenterTool
