import QtQuick
import Lettaro
import Templates

// The home carousel's banner of a lost daily-challenge streak.
StreakLostBanner {
    objectName: "StreakLostBanner"
    height: 200
}
