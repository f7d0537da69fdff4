import QtQuick
import Lettaro
import Templates

// Prepares the player for the device's question about tracking: an explanation with a button, or a plate that
// leaves room for the device's own question and points at it.
TrackingWrapper {
    id: root

    overlay: overlayBackground
    customPopupContainer: popup
    platePopupContainer: plate
    anchors.fill: parent

    // The game's ground: its gradient stands over the colour that the theme gives it.
    Ground {
        id: shade

        anchors.fill: parent
    }

    OverlayBackground {
        id: overlayBackground

        overlay: shade
    }

    PointerArea {
        anchors.fill: parent
    }

    TrackingPopupContainer {
        id: popup

        logo: popupLogo
        title: popupTitle
        description: popupDescription
        image: popupImage
        acknowledgeButton: acknowledge
        anchors.fill: parent

        // Anchored one below the other, so that the places are right in the same frame as the texts.
        Item {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin - 40
            height: acknowledge.y + acknowledge.height

            CentreLogo {
                id: popupLogo

                // Painted from the server's configuration.
                autoApplyTheme: false
                anchors.horizontalCenter: parent.horizontalCenter
            }

            CentreTitle {
                id: popupTitle

                objectName: "TrackingTitle"
                autoApplyTheme: false
                anchors.top: popupLogo.bottom
                anchors.topMargin: 32
                width: parent.width
            }

            Picture {
                id: popupImage

                anchors.top: popupTitle.bottom
                anchors.topMargin: 32
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140
                height: 140
                name: "🎯"
            }

            CentreText {
                id: popupDescription

                objectName: "TrackingDescription"
                autoApplyTheme: false
                anchors.top: popupImage.bottom
                anchors.topMargin: 32
                width: parent.width
            }

            CentreButton {
                id: acknowledge

                objectName: "TrackingAcknowledge"
                autoApplyTheme: false
                anchors.top: popupDescription.bottom
                anchors.topMargin: 32
                width: parent.width
            }
        }
    }

    TrackingPlateContainer {
        id: plate

        nativeAlertSpace: alertSpace
        logo: plateLogo
        title: plateTitle
        description: plateDescription
        arrow: arrow
        anchors.fill: parent

        Column {
            anchors.top: parent.top
            anchors.topMargin: 120
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.margin - 40
            spacing: 28

            CentreLogo {
                id: plateLogo

                // Painted from the server's configuration.
                autoApplyTheme: false

                anchors.horizontalCenter: parent.horizontalCenter
            }

            CentreTitle {
                id: plateTitle

                // Painted from the server's configuration.
                autoApplyTheme: false

                width: parent.width
            }

            CentreText {
                id: plateDescription

                // Painted from the server's configuration.
                autoApplyTheme: false

                width: parent.width
            }
        }

        // Kept free for the device's own question.
        Item {
            id: alertSpace

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 200
        }

        Label {
            id: arrow

            anchors.bottom: alertSpace.top
            anchors.horizontalCenter: parent.horizontalCenter
            text: "\u25BC"
            font.pixelSize: 72
        }
    }
}
