// Writes the compression capability reader's fuzz seed corpus.
#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    const std::string entry = "<VideoResolutionList><VideoResolutionEntry><Index>27</Index><Name>1080P</Name>"
                              "</VideoResolutionEntry><VideoResolutionEntry><Index>1</Index><Name>CIF</Name>"
                              "</VideoResolutionEntry></VideoResolutionList>";
    const std::string channel =
        "<VideoEncodeType><Range>1,2</Range></VideoEncodeType>" + entry +
        "<VideoBitrate><Min>32</Min><Max>8192</Max></VideoBitrate><VideoFrameRate><Range>3,4,5</Range>"
        "</VideoFrameRate>";
    const std::string document =
        "<?xml version=\"1.0\"?><AudioVideoCompressInfo version=\"2.0\"><VideoCompressInfo><ChannelList>"
        "<ChannelEntry><ChannelNumber>3</ChannelNumber><MainChannel>" +
        channel + "</MainChannel><SubChannelList><SubChannelEntry>" + channel +
        "</SubChannelEntry></SubChannelList></ChannelEntry></ChannelList></VideoCompressInfo>"
        "</AudioVideoCompressInfo>";
    return DizidTest::WriteFuzzSeeds(argc, argv,
                                     {document, "<AudioVideoCompressInfo/>", "<Other><VideoCompressInfo/></Other>"});
}
