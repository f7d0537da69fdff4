pragma Singleton
import QtQuick

// The one place for colours, sizes and timings. Units are the stage's: 750 across.
QtObject {
    readonly property color groundTop: "#5B3FD6"
    readonly property color groundBottom: "#1F1A5E"
    readonly property color panel: "#F6F3FF"
    readonly property color panelLip: "#D8D0F4"
    readonly property color sunk: "#E2DCF8"
    readonly property color veil: Qt.rgba(1, 1, 1, 0.14)
    readonly property color chip: Qt.rgba(0.11, 0.08, 0.36, 0.55)
    readonly property color dim: Qt.rgba(0.06, 0.04, 0.22, 0.62)
    readonly property color hush: Qt.rgba(0.06, 0.04, 0.22, 0.2)

    readonly property color ink: "#2B2170"
    readonly property color inkSoft: "#6D64A8"
    readonly property color onDark: "#FFFFFF"
    readonly property color onDarkSoft: "#CFC7F7"

    readonly property color go: "#2FC26E"
    readonly property color accent: "#F08A24"
    readonly property color violet: "#7B61FF"
    readonly property color sky: "#22A6F0"
    readonly property color rose: "#F25C8E"
    // A player without a picture shows an initial on one of these, chosen by the initial: the same colour for the
    // same player on every screen.
    readonly property list<color> avatarColours: ["#F08A24", "#22A6F0", "#F25C8E", "#2FC26E", "#7B61FF", "#FFB020"]
    // Each kind of event has one picture and one colour wherever it shows: its card, its slide, its home button and
    // the list of what is coming up (keyed as its thumbnail is named).
    readonly property var eventKinds: ({
        "Showdown": { picture: "⚔️", accent: violet },
        "Blitz": { picture: "⚡", accent: accent },
        "Highscore": { picture: "🏆", accent: rose },
        "Totaliser": { picture: "🧮", accent: sky },
        "Solo": { picture: "🎯", accent: go },
        // A journey's thumbnail is named after its theme; every journey wears the compass.
        "Journeys": { picture: "🧭", accent: accent }
    })
    // A ticket is this one picture wherever it shows: the wallet, prices, prizes and the level tree.
    readonly property string ticket: "🎫"
    // Tile designs are the game's own tile wherever they show; a card pack keeps its card.
    readonly property string tileDesigns: "tiles/classic"
    readonly property color danger: "#E5334B"
    readonly property color gold: "#FFB020"

    readonly property color tile: "#FFE9B8"
    readonly property color tileLip: "#D7B675"
    readonly property color tileInk: "#3A2E1E"
    readonly property color doubleLetter: "#F77FBE"
    readonly property color tripleLetter: "#8CC63F"
    readonly property color doubleWord: "#22A6F0"
    readonly property color tripleWord: "#E5334B"

    readonly property string font: "Quicksand"
    readonly property int textSmall: 24
    readonly property int text: 30
    readonly property int textLarge: 38
    readonly property int title: 52
    readonly property int huge: 84

    readonly property int radiusSmall: 16
    readonly property int radius: 28
    readonly property int radiusLarge: 40
    readonly property int lip: 8
    readonly property int margin: 32
    readonly property int gap: 20
    readonly property int buttonHeight: 112
    readonly property int rowHeight: 96

    // Milliseconds, for QML's animations; C++ takes seconds.
    readonly property int press: 80
    readonly property int ease: 240
    readonly property int slow: 420

    function lipOf(face) {
        return Qt.darker(face, 1.28)
    }
}
