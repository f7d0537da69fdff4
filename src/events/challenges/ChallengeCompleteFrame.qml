import QtQuick
import Lettaro

// The look of every challenge-complete popup: a ribbon, a picture that bursts in over rays of light, the message
// and a big continue button.
Item {
    id: frame

    property string picture
    property color glow: Theme.violet
    property alias continueButton: ok
    default property alias content: body.data

    signal continueClicked

    anchors.fill: parent

    PopupFrame {
        titleKey: "challenge_complete_title"
        closable: false

        Column {
            width: parent.width
            spacing: 28
            topPadding: 24

            Item {
                width: parent.width
                height: 220

                Rectangle {
                    id: rays

                    anchors.centerIn: parent
                    width: 230
                    height: 230
                    radius: width / 2
                    color: frame.glow
                    opacity: 0.22

                    SequentialAnimation on scale {
                        loops: Animation.Infinite
                        NumberAnimation { to: 1.12; duration: 900; easing.type: Easing.InOutSine }
                        NumberAnimation { to: 1; duration: 900; easing.type: Easing.InOutSine }
                    }
                }

                Picture {
                    id: trophy

                    anchors.centerIn: parent
                    width: 180
                    height: 180
                    name: frame.picture
                    scale: 0

                    NumberAnimation on scale { from: 0; to: 1; duration: 520; easing.type: Easing.OutBack }
                }
            }

            Column {
                id: body

                width: parent.width
                spacing: 24
            }

            PrimaryButton {
                id: ok

                objectName: "continue"
                width: parent.width
                textKey: "challenge_complete_continue"
                onClicked: frame.continueClicked()
            }
        }
    }
}
