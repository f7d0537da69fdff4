import QtQuick
import Lettaro

// A plank bridge from one point of its segment to another, in the theme's wood.
JourneyBridge {
    id: root

    property point from
    property point to
    readonly property real length: Math.sqrt(Math.pow(to.x - from.x, 2) + Math.pow(to.y - from.y, 2))

    bridgeImage: planks
    visible: false
    x: (from.x + to.x) / 2 - width / 2
    y: (from.y + to.y) / 2 - height / 2
    width: 58
    height: length
    rotation: Math.atan2(to.x - from.x, from.y - to.y) * 180 / Math.PI
    skyGardenThemeSprite: "journeys/bridge-skygarden"
    birthdayThemeSprite: "journeys/bridge-birthday"
    cityNightThemeSprite: "journeys/bridge-citynight"
    countryRoadsThemeSprite: "journeys/bridge-countryroads"
    christmasThemeSprite: "journeys/bridge-christmas"
    valentinesThemeSprite: "journeys/bridge-valentines"
    easterThemeSprite: "journeys/bridge-easter"
    tuttiFruttiThemeSprite: "journeys/bridge-tuttifrutti"
    cafeDreamsThemeSprite: "journeys/bridge-cafedreams"
    summerThemeSprite: "journeys/bridge-summer"
    oceanThemeSprite: "journeys/bridge-ocean"

    Picture {
        id: planks

        anchors.fill: parent
        fillMode: Image.Stretch
        name: "journeys/bridge-skygarden"
    }
}
