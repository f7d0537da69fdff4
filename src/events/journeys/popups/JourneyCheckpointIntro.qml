import QtQuick
import Lettaro

// The first time a journey has checkpoints: what they do.
JourneyInfoPopup {
    id: root

    anchors.fill: parent

    PopupFrame {
        titleKey: "journeys_checkpoint_intro_title"
        onCloseClicked: root.Close()
        onDimClicked: root.Close()

        Column {
            width: parent.width
            spacing: 28
            topPadding: 24

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                Picture { name: "🏝️"; width: 110; height: 110 }
                Picture { name: "🚩"; width: 110; height: 110 }
                Picture { name: "🏆"; width: 110; height: 110 }
            }

            BodyLabel {
                width: parent.width
                textKey: "journeys_checkpoint_intro_body"
            }

            PrimaryButton {
                objectName: "checkpointIntroOk"
                width: parent.width
                textKey: "journeys_got_it"
                onClicked: root.Close()
            }
        }
    }
}
