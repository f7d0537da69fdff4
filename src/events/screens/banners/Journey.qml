import QtQuick
import Lettaro

// The home carousel's banner of a journey.
JourneyCardFace {
    objectName: "JourneyBanner"
    height: 200
}
