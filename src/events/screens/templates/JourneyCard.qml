import QtQuick
import Lettaro

// The events tab's card of a journey.
JourneyCardFace {
    objectName: "JourneyCard"
}
