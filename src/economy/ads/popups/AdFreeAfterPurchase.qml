import QtQuick
import Lettaro

// A gem pack came with ad-free days.
AdFreeAfterPurchasePopup {
    id: root

    bodyText: body
    confirmButton: confirm
    anchors.fill: parent

    PopupFrame {
        titleKey: "ad_free_title"
        closable: false
        onDimClicked: root.Confirm()

        Column {
            width: parent.width
            spacing: 32

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "🎉"
                width: 180
                height: 180
            }

            BodyLabel {
                id: body

                width: parent.width
                textKey: "gem_pack_ad_free_not_purchased"
            }

            PrimaryButton {
                id: confirm

                objectName: "confirm"
                width: parent.width
                textKey: "ad_free_after_purchase_confirm"
                onClicked: root.Confirm()
            }
        }
    }
}
