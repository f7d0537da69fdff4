import QtQuick
import Lettaro

// The help centre's foot: an invitation to write to us, the contact button and the social links.
FooterBarElement {
    id: root

    objectName: "HelpFooter"

    titleText: title
    bodyText: body
    socialBar: social
    contactButton: contact
    background: band
    implicitWidth: 600
    implicitHeight: column.height + 40

    Rectangle {
        id: band

        anchors.fill: parent
    }

    Column {
        id: column

        y: 20
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: 10

        TitleElement {
            id: title

            textField: titleLabel
            autoApplyTheme: false
            width: parent.width
            height: titleLabel.implicitHeight

            Label {
                id: titleLabel

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.ink
                font.pixelSize: Theme.textLarge
            }
        }

        TextElement {
            id: body

            textField: bodyLabel
            autoApplyTheme: false
            width: parent.width
            height: bodyLabel.implicitHeight

            Label {
                id: bodyLabel

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.ink
                font.weight: Font.DemiBold
            }
        }

        Item {
            width: parent.width
            height: 104

            ContactButtonElement {
                id: contact

                objectName: "HelpContact"
                textField: contactLabel
                background: contactFace
                anchors.left: parent.left
                anchors.right: social.left
                anchors.rightMargin: 20
                height: 100

                Slab {
                    id: contactFace

                    anchors.fill: parent
                    sunk: contactArea.pressed
                }

                Label {
                    id: contactLabel

                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -Theme.lip / 2
                }

                PointerArea {
                    id: contactArea

                    anchors.fill: parent
                    onTapped: {
                        Engine.playSound("ButtonClick")
                        contact.Click()
                    }
                }
            }

            SocialBarElement {
                id: social

                twitterButton: shortNews
                facebookButton: friends
                websiteButton: site
                anchors.right: parent.right
                width: 3 * 92 + 2 * 12
                height: 100

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12

                    ButtonElement {
                        id: shortNews

                        objectName: "HelpSocialNews"
                        autoApplyTheme: false
                        width: 92
                        height: 92

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: "white"
                        }

                        Label {
                            anchors.centerIn: parent
                            text: "\uD83D\uDCE3"
                            font.pixelSize: Theme.textLarge
                        }

                        PointerArea {
                            anchors.fill: parent
                            onTapped: shortNews.Click()
                        }
                    }

                    ButtonElement {
                        id: friends

                        objectName: "HelpSocialFriends"
                        autoApplyTheme: false
                        width: 92
                        height: 92

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: "white"
                        }

                        Label {
                            anchors.centerIn: parent
                            text: "\uD83D\uDC65"
                            font.pixelSize: Theme.textLarge
                        }

                        PointerArea {
                            anchors.fill: parent
                            onTapped: friends.Click()
                        }
                    }

                    ButtonElement {
                        id: site

                        objectName: "HelpSocialSite"
                        autoApplyTheme: false
                        width: 92
                        height: 92

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: "white"
                        }

                        Label {
                            anchors.centerIn: parent
                            text: "\uD83C\uDF10"
                            font.pixelSize: Theme.textLarge
                        }

                        PointerArea {
                            anchors.fill: parent
                            onTapped: site.Click()
                        }
                    }
                }
            }
        }
    }
}
