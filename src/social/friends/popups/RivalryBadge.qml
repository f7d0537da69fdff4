import QtQuick
import Lettaro

// A rivalry badge that reached a new level.
RivalryBadgePopup {
    id: root

    anchors.fill: parent
    badgeName: name
    badgeLevel: level
    badgeOpponent: opponent
    badgeImage: picture

    PopupFrame {
        id: frame

        onCloseClicked: root.DismissPopup()
        onDimClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: 18

            PopupBanner {
                titleKey: "stats_rivalry_popup_title"
            }

            Picture {
                id: picture

                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 260
                scale: 0.6
                opacity: 0
            }

            TitleLabel {
                id: name

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.ink
                textFormat: Text.PlainText
            }

            Label {
                id: level

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textLarge
                color: Theme.accent
                textFormat: Text.PlainText
            }

            BodyLabel {
                id: opponent

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
            }

            PrimaryButton {
                objectName: "dismissRivalryBadge"
                width: parent.width
                textKey: "stats_rivalry_popup_dismiss"
                onClicked: root.DismissButtonClicked()
            }
        }
    }

    Clip {
        name: "Appear"

        ParallelAnimation {
            NumberAnimation { target: picture; property: "scale"; from: 0.6; to: 1; duration: 420; easing.type: Easing.OutBack }
            NumberAnimation { target: picture; property: "opacity"; from: 0; to: 1; duration: 240 }
        }
    }

    Clip {
        name: "Disappear"

        NumberAnimation { target: frame; property: "opacity"; to: 0; duration: 300 }
    }
}
