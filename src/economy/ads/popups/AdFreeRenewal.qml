import QtQuick
import Lettaro

// The ad-free time ends soon: add another month?
RenewAdFreePopup {
    id: root

    purchaseButton: buy
    dismissButton: later
    descriptionText: description
    priceText: price
    anchors.fill: parent

    PopupFrame {
        titleKey: "ad_free_renewal_title"
        onCloseClicked: root.Dismiss()

        Column {
            width: parent.width
            spacing: 32

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "⏳"
                width: 160
                height: 160
            }

            BodyLabel {
                id: description

                width: parent.width
                textFormat: Text.StyledText
            }

            Label {
                id: price

                visible: text !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.accent
                font.pixelSize: Theme.textLarge
            }

            PrimaryButton {
                id: buy

                objectName: "purchase"
                width: parent.width
                textKey: "repurchase_ads_button"
                onClicked: root.Purchase()
            }

            SecondaryButton {
                id: later

                objectName: "dismiss"
                width: parent.width
                textKey: "repurchase_ads_later"
                onClicked: root.Dismiss()
            }
        }
    }
}
