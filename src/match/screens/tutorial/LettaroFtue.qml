import QtQuick
import Lettaro
import Templates

// The first game's explanation: three words are spelled on tiles one after another, the score counts up as each
// scores, and the all-rows bonus tops it off. It plays once, as it first comes in sight, on whatever panel holds it.
LettaroFtueAnim {
    id: root

    width: 560
    height: 390

    property bool started: false

    function startOnceSeen() {
        if (visible && !started) {
            started = true
            root.Initialize()
        }
    }

    onVisibleChanged: startOnceSeen()

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        spacing: 12

        Label {
            // At most the panel's width beside the star: a long title shrinks to fit rather than run past it.
            width: Math.min(implicitWidth, root.width - 56)
            anchors.verticalCenter: parent.verticalCenter
            textKey: "lettaro_ftue_title"
            color: Theme.ink
            font.pixelSize: Theme.textLarge
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
        }

        // The star that marks where the bonus is explained.
        LettaroTipBadge {
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
        }
    }

    // How far each word is spelled out, 0 to 1.
    property real spelled0: 0
    property real spelled1: 0
    property real spelled2: 0

    Label {
        id: score

        Area { tag: "tutorialScoreText" }
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        text: root.scoreText
        color: Theme.accent
        font.pixelSize: Theme.huge
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 158
        spacing: 14

        Repeater {
            model: [root.wordThreeText, root.wordFiveText, root.wordSixText]

            Row {
                id: word

                required property var modelData
                required property int index

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Repeater {
                    model: word.modelData

                    LetterTile {
                        id: tile

                        required property string modelData
                        required property int index

                        width: 62
                        height: 68
                        letter: modelData
                        showValue: false
                        scale: {
                            const spelled = [root.spelled0, root.spelled1, root.spelled2][word.index]
                            return Math.max(0, Math.min(1, spelled * word.modelData.length - index))
                        }
                        objectName: "FtueTile" + word.index + "_" + index
                    }
                }
            }
        }
    }

    Clip {
        name: "Explain"

        ScriptAction { script: root.KeyFrame("PlayLettersBloop3") }
        NumberAnimation { target: root; property: "spelled0"; to: 1; duration: 300 }
        ScriptAction { script: root.KeyFrame("AddWordScoreThree") }
        PauseAnimation { duration: 650 }
        ScriptAction { script: root.KeyFrame("PlayLettersBloop5") }
        NumberAnimation { target: root; property: "spelled1"; to: 1; duration: 480 }
        ScriptAction { script: root.KeyFrame("AddWordScoreFive") }
        PauseAnimation { duration: 650 }
        ScriptAction { script: root.KeyFrame("PlayLettersBloop6") }
        NumberAnimation { target: root; property: "spelled2"; to: 1; duration: 560 }
        ScriptAction { script: root.KeyFrame("AddWordScoreSix") }
        PauseAnimation { duration: 800 }
        ScriptAction { script: root.KeyFrame("AddWordScoreLettaro") }
        NumberAnimation { target: score; property: "scale"; to: 1.3; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { target: score; property: "scale"; to: 1; duration: 400; easing.type: Easing.OutBack }
    }

    Component.onCompleted: startOnceSeen()
}
