<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CDizidApplication</name>
    <message>
        <source>Not the same table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qDizid</name>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
