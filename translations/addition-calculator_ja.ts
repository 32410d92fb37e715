<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>addcalc</name>
    <message>
        <source>Overflow</source>
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>型が一致しません</translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation>無効な操作</translation>
    </message>
    <message>
        <source>The number is too large, so the total is unchanged.</source>
        <translation>数値が大きすぎるため、合計は変わっていません。</translation>
    </message>
    <message>
        <source>The entry is not a number, so the total is unchanged.</source>
        <translation>入力が数値ではないため、合計は変わっていません。</translation>
    </message>
    <message>
        <source>Usage: %1 [option]
An adding calculator in one window: key in a number, add it to the running total with
the plus key, and read the total under the entry field.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options, such as -platform, -style and -display, work as in any Qt program.
</source>
        <translation>使い方: %1 [オプション]
1 つのウィンドウで動く加算機です。数値を入力してプラスキーで累計に加え、
入力欄の下に表示される合計を確認します。

  -h, --help     このヘルプを表示して終了する
  -v, --version  バージョンを表示して終了する

-platform、-style、-display など Qt の標準オプションは、
ほかの Qt プログラムと同じように使えます。
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>不明なオプション「%1」です。詳しくは「%2 --help」を実行してください</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; try &apos;%2 --help&apos;</source>
        <translation>余分な引数「%1」があります。詳しくは「%2 --help」を実行してください</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>入力欄</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>The calculator has ended.</source>
        <translation>電卓を終了しました。</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>もう一度起動</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
