// Javadoc comments: a DocNode holds the descriptive text and the block tags
// of one documentation comment; it is attached to the class, field or method
// it precedes. The walker treats these nodes as leaves.
#pragma once

#include "frontend/Node.h"
#include "frontend/NodeList.h"
#include "frontend/SourceInfo.h"
#include "frontend/visit.h"

#include <string>

class DocTagNode;

class DocStringNode : public Node {
public:
    explicit DocStringNode(std::string text) : text_(std::move(text)) {}
    int kind() const override { return NodeKind::DocStringNode; }
    void accept(Visitor& v) override { v.visitDocStringNode(this); }
    bool isA(int category) const override;

    std::string text() const { return text_; }
    // The text becomes the old text, one space and the other node's text.
    void append(const DocStringNode* other);

private:
    std::string text_;
};

class DocTagList : public ListNode<DocTagList, DocTagNode> {
public:
    DocTagList(DocTagNode* item, DocTagList* next = nullptr) : ListNode(item, next) {}
    int kind() const override { return NodeKind::DocTagList; }
    void accept(Visitor& v) override { v.visitDocTagList(this); }
};

class DocNode : public Node {
public:
    // closing: the text that closes the comment is longer than "*/".
    DocNode(DocStringNode* text, DocTagList* tags, bool closing, const SourceInfo& position)
        : text_(text), tags_(tags), position_(position), closing_(closing) {}
    int kind() const override { return NodeKind::DocNode; }
    void accept(Visitor& v) override { v.visitDocNode(this); }
    bool isA(int category) const override;

    // The text up to its first ".", the whole text without one, empty
    // without text.
    virtual std::string firstSentence() const;
    virtual bool closingFlag() const { return closing_; }
    virtual SourceInfo sourceInfo() const { return position_; }
    virtual int line() const { return position_.line(); }
    virtual std::string fileName() const { return position_.file; }

    DocStringNode* text() const { return text_; }
    void setText(DocStringNode* text) { text_ = text; }
    // The first tag cell; none without tags.
    DocTagList* tags() const { return tags_; }
    void setTags(DocTagList* tags) { tags_ = tags; }

private:
    DocStringNode* text_;
    DocTagList* tags_;
    SourceInfo position_;
    bool closing_;
};

class DocTagNode : public Node {
public:
    // The tag word keeps its "@"; it is compared exactly, letter case included.
    DocTagNode(const std::string& tagWord, DocStringNode* text, const SourceInfo& position);
    int kind() const override { return NodeKind::DocTagNode; }
    void accept(Visitor& v) override { v.visitDocTagNode(this); }
    bool isA(int category) const override;

    virtual SourceInfo sourceInfo() const { return position_; }
    virtual int line() const { return position_.line(); }
    virtual std::string fileName() const { return position_.file; }

    DocStringNode* text() const { return text_; }
    void setText(DocStringNode* text) { text_ = text; }
    // 1 @see, 2 @version, 3 @author, 4 @param, 5 @return, 6 @exception and
    // @throws, 7 @deprecated, 8 @since, 9 @serial, 10 @serialData and
    // @serialField, 12 the tags of other tools, 0 any other word.
    int tagKind() const { return tagKind_; }

    static int tagKindOf(const std::string& tagWord);

private:
    DocStringNode* text_;
    int tagKind_;
    SourceInfo position_;
};
