/*
 * Shows help files in one shared viewer window. ShowHelp creates THelpWindow on first use and
 * keeps it in a QPointer, which turns null once the window has been deleted on close. Open finds
 * and parses the file, then shows either the topic for a keyword or the first topic. Render turns
 * a topic's lines into HTML with paragraphs, bullet lists and [[title]] links, and clicking a link
 * looks that title up again.
 */
#include "platform/ui/qt/help_window.h"

#include "platform/system/help_file.h"
#include "platform/ui/qt/icons.h"
#include "platform/ui/win_types.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

class THelpWindow : public QWidget {
  public:
    THelpWindow()
    {
        setObjectName("help-viewer");
        setWindowTitle("Tallycrate Help");
        setWindowIcon(LoadIcon("tc"));
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        Browser = new QTextBrowser(this);
        Browser->setObjectName("help-text");
        // The browser does not follow links itself; anchorClicked sends the fragment, which Link
        // filled with the percent-encoded title, back to ShowTopic.
        Browser->setOpenLinks(false);
        layout->addWidget(Browser);
        connect(Browser, &QTextBrowser::anchorClicked, this,
                [this](const QUrl& url) { ShowTopic(url.fragment(QUrl::FullyDecoded).toStdString()); });
        resize(520, 440);
    }

    void Open(const std::string& name, unsigned command, const std::string& keyword)
    {
        const QString dir = QCoreApplication::applicationDirPath();
        const std::string path = FindHelpFile(
            name, {dir.toStdString(), (dir + "/../share/tallycrate").toStdString()});
        QFile file(QString::fromStdString(path));
        // A missing or unreadable file clears the old topics, so links left on screen afterwards
        // find nothing.
        if (path.empty() || !file.open(QIODevice::ReadOnly)) {
            Help = {};
            Show("<p>The help file <b>" + QString::fromStdString(name).toHtmlEscaped() +
                 "</b> could not be found.</p>");
            return;
        }
        Help = ParseHelpFile(file.readAll().toStdString());
        // Any command other than HELP_KEY opens the viewer at the first topic.
        if (command == HELP_KEY)
            ShowKeyword(keyword);
        else
            ShowTopic(Help.Topics.empty() ? "" : Help.Topics.front().Title);
    }

  private:
    void ShowKeyword(const std::string& keyword)
    {
        if (const THelpTopic* topic = Help.FindKeyword(keyword)) {
            Show(Render(*topic));
            return;
        }
        Show("<p>There is no help topic for the keyword <b>" +
             QString::fromStdString(keyword).toHtmlEscaped() + "</b>.</p>" +
             (Help.Topics.empty() ? QString() : Link(Help.Topics.front().Title)));
    }

    void ShowTopic(const std::string& title)
    {
        // Titles are looked up as keywords; an unknown title leaves the current page as it is.
        if (const THelpTopic* topic = Help.FindKeyword(title))
            Show(Render(*topic));
    }

    static QString Link(const std::string& title)
    {
        const QString text = QString::fromStdString(title);
        // The title is percent-encoded in the href, so "A & B" becomes #A%20%26%20B, and
        // HTML-escaped in the visible text.
        return "<a href=\"#" + QUrl::toPercentEncoding(text) + "\">" + text.toHtmlEscaped() + "</a>";
    }

    static QString Inline(const std::string& line)
    {
        QString html;
        std::size_t at = 0;
        // Walks "[[" and "]]" pairs from left to right; an unclosed "[[" and everything after it
        // are kept as plain text. For example, "See [[Menus]] now" gives an escaped "See ", a link
        // to Menus, then " now".
        while (at < line.size()) {
            const auto open = line.find("[[", at);
            const auto close = open == std::string::npos ? open : line.find("]]", open);
            if (close == std::string::npos) {
                html += QString::fromStdString(line.substr(at)).toHtmlEscaped();
                break;
            }
            html += QString::fromStdString(line.substr(at, open - at)).toHtmlEscaped();
            html += Link(line.substr(open + 2, close - open - 2));
            at = close + 2;
        }
        return html;
    }

    QString Render(const THelpTopic& topic) const
    {
        QString html = "<h2>" + QString::fromStdString(topic.Title).toHtmlEscaped() + "</h2>";
        QString paragraph;
        bool inList = false;
        // Emits the gathered text as one paragraph, if there is any.
        const auto flush = [&] {
            if (!paragraph.isEmpty())
                html += "<p>" + paragraph + "</p>";
            paragraph.clear();
        };
        for (const std::string& line : topic.Lines) {
            // A "- " line starts or continues a bullet list and ends any open paragraph.
            if (line.starts_with("- ")) {
                flush();
                if (!inList)
                    html += "<ul>";
                inList = true;
                html += "<li>" + Inline(line.substr(2)) + "</li>";
                continue;
            }
            if (inList) {
                html += "</ul>";
                inList = false;
            }
            // A blank or whitespace-only line ends the paragraph; any other line joins it after
            // one space, so wrapped source lines read as one paragraph.
            if (line.find_first_not_of(" \t") == std::string::npos)
                flush();
            else
                paragraph += (paragraph.isEmpty() ? "" : " ") + Inline(line);
        }
        flush();
        if (inList)
            html += "</ul>";
        // Every topic but the first ends with a link back to the first; topics are compared by
        // their address in Help.Topics.
        if (!Help.Topics.empty() && &topic != &Help.Topics.front())
            html += "<p>" + Link(Help.Topics.front().Title) + "</p>";
        return html;
    }

    void Show(const QString& html)
    {
        // show and raise bring the viewer forward even when it was already open behind other
        // windows.
        Browser->setHtml(html);
        show();
        raise();
    }

    THelpFile Help;
    QTextBrowser* Browser = nullptr;
};

QPointer<THelpWindow> gViewer;

} // namespace

void ShowHelp(const std::string& file, unsigned command, const std::string& keyword)
{
    // HELP_QUIT only closes an open viewer and never creates one.
    if (command == HELP_QUIT) {
        if (gViewer)
            gViewer->close();
        return;
    }
    // gViewer is null before first use and again after the window closes, because WA_DeleteOnClose
    // deletes the window and the QPointer clears itself.
    if (!gViewer)
        gViewer = new THelpWindow;
    gViewer->Open(file, command, keyword);
}

QWidget* HelpViewer() { return gViewer; }
