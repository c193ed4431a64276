<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CDizidApplication</name>
    <message>
        <source>Not the same table:</source>
        <translation>不是同一个表:</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>缺少表:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP摄像机</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>零通道</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>传感器报警</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>硬盘满报警</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>视频丢失报警</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>移动侦测报警</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>越界侦测报警</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>区域入侵报警</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>虚焦报警</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>人脸侦测报警</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>场景变更报警</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>音频输入异常报警</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>声强突变报警</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>硬盘未格式化报警</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>硬盘读写错误报警</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>视频遮挡报警</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>视频制式不匹配报警</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>非法访问报警</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>视频信号异常</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>录像异常报警</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>阵列异常</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>输入/录像分辨率不匹配</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>布防失败，设备名称: %s，错误码: %d。</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>布防失败，NVR名称: %s，错误码: %d。</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>布防失败，解码器名称: %s，错误码: %d。</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>开关量报警</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>模拟量报警</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>故障报警</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>子板拔出</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>子板插入</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>温度超过上限</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>温度低于下限</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>风扇状态异常</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>子系统异常</translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>光纤异常</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>前面板异常</translation>
    </message>
</context>
<context>
    <name>qDizid</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
</TS>
