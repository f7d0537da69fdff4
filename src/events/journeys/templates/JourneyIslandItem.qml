import QtQuick
import Lettaro

// A floating island in the theme's colours; the theme's ornaments stand on it.
JourneyIsland {
    id: root

    default property alias ornaments: top.data

    islandImage: body
    visible: false
    width: 220
    height: 154
    skyGardenThemeSprite: "journeys/island-skygarden"
    birthdayThemeSprite: "journeys/island-birthday"
    cityNightThemeSprite: "journeys/island-citynight"
    countryRoadsThemeSprite: "journeys/island-countryroads"
    christmasThemeSprite: "journeys/island-christmas"
    valentinesThemeSprite: "journeys/island-valentines"
    easterThemeSprite: "journeys/island-easter"
    tuttiFruttiThemeSprite: "journeys/island-tuttifrutti"
    cafeDreamsThemeSprite: "journeys/island-cafedreams"
    summerThemeSprite: "journeys/island-summer"
    oceanThemeSprite: "journeys/island-ocean"

    Picture {
        id: body

        anchors.fill: parent
        name: "journeys/island-skygarden"
    }

    // Ornaments stand on the grass.
    Item {
        id: top

        x: 0
        y: -root.height * 0.2
        width: root.width
        height: root.height * 0.5
    }

    transform: Translate {
        id: bob

        SequentialAnimation on y {
            loops: Animation.Infinite
            running: root.visible
            NumberAnimation { from: 0; to: -6; duration: 1800; easing.type: Easing.InOutSine }
            NumberAnimation { from: -6; to: 0; duration: 1800; easing.type: Easing.InOutSine }
        }
    }
}
